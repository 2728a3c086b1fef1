// A modal dialog built from a template: its controls made from the template's lines, set up
// by onInitDialog and a transfer buffer, run in the application's nested loop until
// endDialog, with Tab, Enter and Escape working as in every dialog of the era.
#pragma once

#include "platform/resources/ResourceScript.h"
#include "platform/windows/DialogUnits.h"
#include "platform/windows/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PushButton;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct DialogControlLayout {
    std::string className;
    std::string text;
    int id = 0;
    Rect place; // pixels, in the dialog's client coordinates
    StyleBits style = 0;
};

enum class DialogPlacement {
    ParentClient, // client.left / client.top are relative to the parent's client area
    ScreenCentre, // centred on the screen
};

// A dialog in pixels: what a template becomes once its dialog units are converted.
struct DialogLayout {
    std::string name; // the template's name or number, for the event log
    std::string caption;
    StyleBits style = 0;
    Rect client; // the client area: position (see placement) and size
    DialogPlacement placement = DialogPlacement::ParentClient;
    std::vector<DialogControlLayout> controls;
};

DialogLayout dialogLayout(const DialogTemplate& dialogTemplate,
                          DialogBaseUnits units = systemDialogBaseUnits());

class Dialog : public Window {
public:
    // From the program's resource script, by template name or number.
    Dialog(Window* parent, std::string_view templateName);
    Dialog(Window* parent, int templateNumber);
    Dialog(Window* parent, const DialogTemplate& dialogTemplate);
    Dialog(Window* parent, DialogLayout layout);
    ~Dialog() override;

    // Creates the dialog and its controls, sets them up (transfer buffer, then onInitDialog),
    // shows it and runs it modally; returns the result given to endDialog (2 when the dialog
    // went away without one).
    int exec();
    void endDialog(int result);
    const std::string& templateName() const { return layout_.name; }

    // Set-up after the controls exist and before the dialog shows.
    virtual void onInitDialog() {}

    // The control with that id; an id the dialog does not have fails loudly.
    Window& control(int id) const;
    bool hasControl(int id) const;
    void setItemText(int id, std::string text);
    std::string itemText(int id) const;

    // Transfer buffer: the field's text goes into the control at set-up and, when the dialog
    // ends with OK, the control's text comes back into the field. A buffer of `bufferSize`
    // bytes holds that many characters less its terminating zero, so longer texts are cut.
    void bindTransfer(int id, std::string* field, std::size_t bufferSize = std::string::npos);

    // Default: OK (1) takes the transfer buffer back and ends with 1; Cancel (2) ends with 2.
    void onCommand(int id, int notification, Window* control) override;
    // Closing from the frame is the cancel command.
    void onClose() override;
    bool preTranslateMessage(const Message& message) override;

    // Clicks the push button whose '&' letter this is (Alt+letter, or the letter alone when
    // no edit field has the keyboard); false when none has it.
    bool pressMnemonic(char letter);
    // Keyboard focus to the next (or previous) WS_TABSTOP control, wrapping around.
    void moveFocus(bool backwards);

protected:
    const DialogLayout& layout() const { return layout_; }
    // Logs `dialog NAME "CAPTION"` and a `control ID "TEXT"` line per control; a message box
    // logs its own line instead.
    virtual void logOpening();
    // The push button Enter presses: the one with the keyboard, else the default push button.
    PushButton* enterButton() const;

private:
    void buildControls();
    void placeWindow();
    void transferIn();
    void transferOut();

    DialogLayout layout_;
    std::vector<std::unique_ptr<Window>> controls_;
    struct TransferField {
        int id;
        std::string* field;
        std::size_t bufferSize;
    };
    std::vector<TransferField> transfer_;
};

} // namespace platform
