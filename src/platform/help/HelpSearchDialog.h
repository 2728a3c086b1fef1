// The help viewer's Search: a word typed, Show Topics lists the topics that hold it, and Go To
// (or Enter on the list) opens the chosen one.
#pragma once

#include "platform/help/HelpTopics.h"
#include "platform/windows/Dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr int HelpSearchWordId = 101;
inline constexpr int HelpSearchShowId = 102;
inline constexpr int HelpSearchPromptId = 103;
inline constexpr int HelpSearchListId = 104;
inline constexpr int HelpSearchGoToId = 105;

// The dialog's own template, which the program's resource script does not hold.
const DialogTemplate& helpSearchTemplate();

class HelpSearchDialog : public Dialog {
public:
    // `word` is shown in the field to start with, selected, so typing replaces it.
    HelpSearchDialog(Window* parent, const HelpDocument& document, std::string word);

    // The word in the field when the dialog ended.
    const std::string& word() const { return word_; }

    // The topic chosen with Go To, once the dialog has ended.
    std::optional<int> chosenTopic() const { return chosen_; }

    void onInitDialog() override;
    void onCommand(int id, int notification, Window* control) override;
    bool preTranslateMessage(const Message& message) override;

private:
    void showTopics();
    void goTo();

    const HelpDocument& document_;
    std::string word_;
    std::vector<int> found_;
    std::optional<int> chosen_;
};

// Runs the dialog starting with `word` (and leaves there the word last typed); the topic to
// open, or nothing after Cancel.
std::optional<int> searchHelp(Window* parent, const HelpDocument& document, std::string& word);

} // namespace platform
