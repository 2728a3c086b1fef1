// The standard one-line input dialog (template 32514): a title, a prompt (control 100), an edit
// field (101) with a length limit, OK (1) and Cancel (2).
#pragma once

#include "platform/windows/Dialog.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

inline constexpr int InputDialogTemplate = 32514;
inline constexpr int InputPromptId = 100;
inline constexpr int InputEditId = 101;

class InputDialog : public Dialog {
public:
    InputDialog(Window* parent, const DialogTemplate& dialogTemplate, std::string title,
                std::string prompt, std::string text, std::size_t maxLength);

    void onInitDialog() override;
    const std::string& enteredText() const { return text_; }

private:
    std::string title_;
    std::string prompt_;
    std::string text_;
    std::size_t maxLength_;
};

// The typed text after OK, or nothing after Cancel (or any other ending).
std::optional<std::string> inputDialog(Window* parent, const std::string& title,
                                       const std::string& prompt, const std::string& text,
                                       std::size_t maxLength);
// The same with a template of the caller's.
std::optional<std::string> inputDialog(Window* parent, const DialogTemplate& dialogTemplate,
                                       const std::string& title, const std::string& prompt,
                                       const std::string& text, std::size_t maxLength);

} // namespace platform
