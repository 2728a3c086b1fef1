// The one-line input dialog.
#include "platform/windows/InputDialog.h"

#include "platform/resources/ProgramScript.h"
#include "platform/windows/EditControl.h"

namespace platform {

InputDialog::InputDialog(Window* parent, const DialogTemplate& dialogTemplate, std::string title,
                         std::string prompt, std::string text, std::size_t maxLength)
    : Dialog(parent, dialogTemplate), title_(std::move(title)), prompt_(std::move(prompt)),
      text_(std::move(text)), maxLength_(maxLength) {
    // The default buffer size cuts nothing; the edit limit set in onInitDialog bounds what can be
    // typed.
    bindTransfer(InputEditId, &text_);
}

// Runs after the transfer buffer has put text_ into the field, so the field already holds the
// starting text here.
void InputDialog::onInitDialog() {
    setText(title_);
    setItemText(InputPromptId, prompt_);
    Window& field = control(InputEditId);
    // The limit is applied only when the template's control 101 really is an EditControl. Other
    // control classes keep their own behaviour.
    if (auto* edit = dynamic_cast<EditControl*>(&field)) {
        edit->setLimit(maxLength_);
    }
    // Giving the field the keyboard selects all of its text, so typing replaces the starting text.
    field.setFocus();
}

std::optional<std::string> inputDialog(Window* parent, const DialogTemplate& dialogTemplate,
                                       const std::string& title, const std::string& prompt,
                                       const std::string& text, std::size_t maxLength) {
    InputDialog dialog(parent, dialogTemplate, title, prompt, text, maxLength);
    // text_ receives the field's contents only when the dialog ends with OK, so any other ending
    // gives nothing.
    if (dialog.exec() != IDOK) {
        return std::nullopt;
    }
    return dialog.enteredText();
}

std::optional<std::string> inputDialog(Window* parent, const std::string& title,
                                       const std::string& prompt, const std::string& text,
                                       std::size_t maxLength) {
    // Looks up the built-in template by its number.
    return inputDialog(parent, findDialogTemplate(InputDialogTemplate), title, prompt, text,
                       maxLength);
}

} // namespace platform
