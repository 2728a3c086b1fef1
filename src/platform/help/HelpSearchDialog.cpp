// The help search dialog, laid out from a template of its own like every dialog.
#include "platform/help/HelpSearchDialog.h"

#include "platform/resources/ResourceScript.h"
#include "platform/windows/EditControl.h"
#include "platform/windows/ListBox.h"

namespace platform {

namespace {

constexpr std::string_view SearchTemplate = R"(
HELPSEARCH DIALOG 16, 16, 200, 122
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
CAPTION "Search"
BEGIN
    LTEXT "Type a word, then choose Show Topics.", 100, 6, 5, 188, 8
    EDITTEXT 101, 6, 16, 128, 12, ES_AUTOHSCROLL
    DEFPUSHBUTTON "&Show Topics", 102, 142, 15, 52, 14
    LTEXT "Select a topic, then choose Go To.", 103, 6, 36, 188, 8
    CONTROL "", 104, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 6, 47, 128, 66
    PUSHBUTTON "&Go To", 105, 142, 47, 52, 14
    PUSHBUTTON "Cancel", 2, 142, 66, 52, 14
END
)";

} // namespace

// The template is parsed on the first call only; later calls reuse the same parsed script.
const DialogTemplate& helpSearchTemplate() {
    static const ResourceScript script = parseResourceScript(SearchTemplate);
    return *script.dialog("HELPSEARCH");
}

HelpSearchDialog::HelpSearchDialog(Window* parent, const HelpDocument& document, std::string word)
    : Dialog(parent, helpSearchTemplate()), document_(document), word_(std::move(word)) {}

// Go To stays disabled until a search finds at least one topic.
void HelpSearchDialog::onInitDialog() {
    setItemText(HelpSearchWordId, word_);
    control(HelpSearchGoToId).enableWindow(false);
    control(HelpSearchWordId).setFocus();
}

void HelpSearchDialog::showTopics() {
    // Reads the edit field on every search and keeps the word, so searchHelp can hand it back even
    // after Cancel.
    word_ = itemText(HelpSearchWordId);
    found_ = topicsContaining(document_, word_);
    std::vector<std::string> titles;
    // found_ holds topic indices into document_.topics, and list row i shows found_[i], so a list
    // selection maps directly back to a topic.
    for (int topic : found_) {
        titles.push_back(document_.topics[static_cast<std::size_t>(topic)].title);
    }
    auto& list = dynamic_cast<ListBox&>(control(HelpSearchListId));
    list.setItems(std::move(titles));
    setItemText(HelpSearchPromptId, found_.empty() ? "No topic holds that word."
                                                   : "Select a topic, then choose Go To.");
    Window& goToButton = control(HelpSearchGoToId);
    goToButton.enableWindow(!found_.empty());
    goToButton.invalidate(std::nullopt, false);
    // Focus moves to the list only when there is something to pick; otherwise it stays where it
    // was.
    if (!found_.empty()) {
        list.setFocus();
    }
}

void HelpSearchDialog::goTo() {
    const int selected = dynamic_cast<ListBox&>(control(HelpSearchListId)).selection();
    // With no selection (negative) or an out-of-range one, nothing happens and the dialog stays
    // open.
    if (selected < 0 || selected >= static_cast<int>(found_.size())) {
        return;
    }
    chosen_ = found_[static_cast<std::size_t>(selected)];
    endDialog(IDOK);
}

void HelpSearchDialog::onCommand(int id, int notification, Window* control) {
    switch (id) {
    case HelpSearchShowId:
        showTopics();
        break;
    case HelpSearchGoToId:
        goTo();
        break;
    case IDOK:
        break; // Go To ends the dialog, with a topic
    default:
        Dialog::onCommand(id, notification, control);
        break;
    }
}

// Runs before the dialog's default key handling, which would otherwise press a button.
bool HelpSearchDialog::preTranslateMessage(const Message& message) {
    // Enter on the list opens its topic; elsewhere it presses the focused or default button.
    if (message.id == WM_KEYDOWN && message.wParam == static_cast<std::uintptr_t>(VK_RETURN) &&
        Window::focus() == &control(HelpSearchListId)) {
        goTo();
        return true;
    }
    return Dialog::preTranslateMessage(message);
}

// word is read and written: it seeds the edit field and receives the last word typed, whatever the
// outcome. A topic index is returned only when the dialog ended with IDOK.
std::optional<int> searchHelp(Window* parent, const HelpDocument& document, std::string& word) {
    HelpSearchDialog dialog(parent, document, word);
    const int result = dialog.exec();
    word = dialog.word();
    if (result != IDOK) {
        return std::nullopt;
    }
    return dialog.chosenTopic();
}

} // namespace platform
