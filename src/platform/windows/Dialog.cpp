// Dialogs from templates: building, placing, setting up and running them.
#include "platform/windows/Dialog.h"

#include "platform/Application.h"
#include "platform/EventLog.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/TextFormat.h"
#include "platform/drawing/TextLayout.h"
#include "platform/resources/ProgramScript.h"
#include "platform/windows/EditControl.h"
#include "platform/windows/PushButton.h"
#include "platform/windows/StaticControl.h"
#include "platform/windows/SystemMetrics.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform {

namespace {

// A static text laid out on one line that our font makes wider than the template's control
// (a few pixels, as "Cards Left:" of the records) gets the room it needs, on the side its
// alignment lets it run to, within the dialog: clipped, it would lose its last letters.
void fitOneLineText(DialogControlLayout& control, int clientWidth) {
    // Only non-empty static texts that are not icons are widened.
    if (!sameResourceName(control.className, "STATIC") || control.text.empty() ||
        (control.style & SS_KIND_MASK) == SS_ICON) {
        return;
    }
    const Font& font = Font::system();
    // Multi-line layouts wrap within the width they have, so only single-line formats can run past
    // it.
    const unsigned format =
        staticTextFormat(control.style, control.place.height(), font.metrics().tmHeight);
    if ((format & dt::SingleLine) == 0) {
        return;
    }
    const std::vector<TextLine> lines =
        layoutText(font, control.text, format, control.place.width());
    // The first laid-out line's width is what the whole text needs on one line.
    const int needed = lines.empty() ? 0 : lines.front().width;
    // For example, text needing 70 pixels in a 64-pixel control gives extra 6; centred, an odd
    // extra of 7 moves left by 3 and right by 4.
    const int extra = needed - control.place.width();
    if (extra <= 0) {
        return;
    }
    Rect& place = control.place;
    const StyleBits kind = control.style & SS_KIND_MASK;
    if (kind == SS_RIGHT) {
        place.left -= extra;
    } else if (kind == SS_CENTER) {
        place.left -= extra / 2;
        place.right += extra - extra / 2;
    } else {
        place.right += extra;
    }
    // Pushed past the left edge, the control slides right, keeping its width but no wider than the
    // client: left -4, right 60 becomes 0 to 64.
    if (place.left < 0) {
        place.right = std::min(place.right - place.left, clientWidth);
        place.left = 0;
    }
    // Past the right edge, it slides back left, stopping at 0, so a text wider than the dialog
    // ends up exactly client-wide.
    if (place.right > clientWidth) {
        place.left = std::max(place.left - (place.right - clientWidth), 0);
        place.right = clientWidth;
    }
}

} // namespace

// Converts the dialog and each control from dialog units to pixels, widening each static text
// against the dialog's pixel client width as it goes.
DialogLayout dialogLayout(const DialogTemplate& dialogTemplate, DialogBaseUnits units) {
    DialogLayout layout;
    layout.name = dialogTemplate.name;
    layout.caption = dialogTemplate.caption;
    layout.style = dialogTemplate.style;
    layout.client = dialogUnitsToPixels(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx,
                                        dialogTemplate.cy, units);
    for (const ControlTemplate& control : dialogTemplate.controls) {
        layout.controls.push_back(DialogControlLayout{
            control.className, control.text, control.id,
            dialogUnitsToPixels(control.x, control.y, control.cx, control.cy, units),
            control.style});
        fitOneLineText(layout.controls.back(), layout.client.width());
    }
    return layout;
}

namespace {

bool isMnemonicKey(int key) {
    // Key codes for letters and digits are compared as their upper-case characters.
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

// The letter after a single '&' of a control's text, upper-cased; 0 for none.
char mnemonicOf(const std::string& text) {
    // The bound i + 1 < size ignores a trailing '&'; "&&" is skipped as a literal ampersand, so
    // "Save && &Quit" gives 'Q' and "&Deal" gives 'D'.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        }
    }
    return 0;
}

} // namespace

// Each constructor narrows to the next: a template name or number finds the template, the template
// becomes a pixel layout, and the layout makes the window.
Dialog::Dialog(Window* parent, std::string_view templateName)
    : Dialog(parent, findDialogTemplate(templateName)) {}

Dialog::Dialog(Window* parent, int templateNumber)
    : Dialog(parent, findDialogTemplate(templateNumber)) {}

Dialog::Dialog(Window* parent, const DialogTemplate& dialogTemplate)
    : Dialog(parent, dialogLayout(dialogTemplate)) {}

// The template's WS_CHILD and WS_VISIBLE bits are dropped and WS_POPUP added; the client rectangle
// is only a first position, which placeWindow replaces.
Dialog::Dialog(Window* parent, DialogLayout layout)
    : Window(parent, WindowAttributes{std::string(DefaultClassName), layout.caption,
                                      (layout.style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP,
                                      layout.client.left, layout.client.top, layout.client.width(),
                                      layout.client.height(), 0}),
      layout_(std::move(layout)) {
    setResourceName(layout_.name);
    buildControls();
}

Dialog::~Dialog() {
    // The controls go before the dialog's own window, while they can still detach from it.
    controls_.clear();
}

// The three built-in classes are constructed directly; any other class must be registered with a
// factory, or a runtime_error naming the dialog, control id and class is thrown.
void Dialog::buildControls() {
    for (const DialogControlLayout& line : layout_.controls) {
        std::unique_ptr<Window> made;
        if (sameResourceName(line.className, "STATIC")) {
            made =
                std::make_unique<StaticControl>(this, line.id, line.text, line.place, line.style);
        } else if (sameResourceName(line.className, "BUTTON")) {
            made = std::make_unique<PushButton>(this, line.id, line.text, line.place, line.style);
        } else if (sameResourceName(line.className, "EDIT")) {
            made = std::make_unique<EditControl>(this, line.id, line.text, line.place, line.style);
        } else {
            const WindowClass* windowClass = findClass(line.className);
            if (!windowClass || !windowClass->factory) {
                throw std::runtime_error("dialog " + layout_.name + ": control " +
                                         std::to_string(line.id) + " is of class \"" +
                                         line.className + "\", which is not registered");
            }
            made = windowClass->factory(*this);
            // The factory gets only the parent, so everything the template line says is written
            // into the attributes afterwards, with WS_CHILD forced on.
            WindowAttributes& attributes = made->attributes();
            attributes.className = windowClass->name;
            attributes.title = line.text;
            attributes.style = line.style | WS_CHILD;
            attributes.x = line.place.left;
            attributes.y = line.place.top;
            attributes.width = line.place.width();
            attributes.height = line.place.height();
            attributes.id = line.id;
        }
        controls_.push_back(std::move(made));
    }
}

// Example: outer 208x130 around a 200x100 client whose corner is at (4,26) in the outer gives
// extras 8 and 30 and frame offsets 4 and 26; a 300x200 template client then needs a 308x230
// window, centred at (166,125) on a 640x480 screen.
void Dialog::placeWindow() {
    // The template gives the client area; the frame around it is whatever the window has.
    const Rect outer = windowRect();
    const Rect client = clientRect();
    const int extraWidth = outer.width() - client.width();
    const int extraHeight = outer.height() - client.height();
    const Point clientOnScreen = clientToScreen(Point{0, 0});
    const int frameLeft = clientOnScreen.x - outer.left;
    const int frameTop = clientOnScreen.y - outer.top;
    const int width = layout_.client.width() + extraWidth;
    const int height = layout_.client.height() + extraHeight;
    int x = 0;
    int y = 0;
    if (layout_.placement == DialogPlacement::ScreenCentre) {
        x = (getSystemMetrics(SystemMetric::CxScreen) - width) / 2;
        y = (getSystemMetrics(SystemMetric::CyScreen) - height) / 2;
    } else {
        Point origin{0, 0};
        // Without a created parent the template's offset is taken from the screen's corner.
        if (parent() && parent()->isCreated()) {
            origin = parent()->clientToScreen(Point{0, 0});
        }
        // Subtracting the frame offsets puts the client area, not the frame, at the template's
        // offset.
        x = origin.x + layout_.client.left - frameLeft;
        y = origin.y + layout_.client.top - frameTop;
    }
    moveWindow(x, y, width, height, false);
}

int Dialog::exec() {
    const Window* before = Window::focus();
    // Kept as a handle and looked up again afterwards; if findWindow no longer returns a window,
    // the focus is left unset.
    const WindowHandle previousFocus = before ? before->handle() : 0;
    // Creation is skipped for a dialog already created; a failed create throws.
    if (!isCreated() && !create()) {
        throw std::runtime_error("dialog " + layout_.name + " could not be created");
    }
    placeWindow();
    // Bound fields are put into the controls before onInitDialog, so it sees them and may change
    // them.
    transferIn();
    onInitDialog();
    Window* focus = Window::focus();
    // If onInitDialog left the focus outside the dialog's children, it goes to the first tab stop.
    if (!focus || focus->parent() != this) {
        moveFocus(false);
    }
    logOpening();
    Application& application = Application::current();
    const int result = application.runModal(*this);
    // The window is destroyed before the focus is handed back, so the dialog's own children no
    // longer hold it.
    destroy();
    // The keyboard goes back to the window that had it before, as it did under the old system.
    if (!Window::focus() && previousFocus != 0) {
        if (Window* previous = application.findWindow(previousFocus)) {
            previous->setFocus();
        }
    }
    return result;
}

void Dialog::endDialog(int result) {
    // With no current application there is no modal loop to end, and the call does nothing.
    if (Application* application = Application::currentOrNull()) {
        application->endModal(*this, result);
    }
}

// Throws for an unknown id; hasControl is the test that does not throw.
Window& Dialog::control(int id) const {
    Window* found = childById(id);
    if (!found) {
        throw std::runtime_error("dialog " + layout_.name + " has no control " +
                                 std::to_string(id));
    }
    return *found;
}

bool Dialog::hasControl(int id) const {
    return childById(id) != nullptr;
}

void Dialog::setItemText(int id, std::string text) {
    control(id).setText(std::move(text));
}

std::string Dialog::itemText(int id) const {
    return control(id).text();
}

// The field is dereferenced in transferIn and transferOut, so it must stay valid through exec;
// std::string::npos means no length limit.
void Dialog::bindTransfer(int id, std::string* field, std::size_t bufferSize) {
    control(id); // an unknown id fails now, not at set-up
    transfer_.push_back(TransferField{id, field, bufferSize});
}

namespace {

std::string fitted(std::string text, std::size_t bufferSize) {
    // Keeps at most bufferSize - 1 characters: with bufferSize 8, "Champion!" becomes "Champio"; a
    // size of 0 or npos leaves the text whole.
    if (bufferSize != std::string::npos && bufferSize > 0 && text.size() >= bufferSize) {
        text.resize(bufferSize - 1);
    }
    return text;
}

} // namespace

void Dialog::transferIn() {
    for (const TransferField& binding : transfer_) {
        setItemText(binding.id, fitted(*binding.field, binding.bufferSize));
    }
}

void Dialog::transferOut() {
    // Runs only on IDOK, so a cancelled dialog leaves the bound fields as they were.
    for (const TransferField& binding : transfer_) {
        *binding.field = fitted(itemText(binding.id), binding.bufferSize);
    }
}

void Dialog::onCommand(int id, int, Window*) {
    // Other command ids are left to derived dialogs; here they do nothing.
    if (id == IDOK) {
        transferOut();
        endDialog(IDOK);
    } else if (id == IDCANCEL) {
        endDialog(IDCANCEL);
    }
}

void Dialog::onClose() {
    // Closing the window acts as Cancel, passing the Cancel button when there is one.
    onCommand(IDCANCEL, BN_CLICKED, hasControl(IDCANCEL) ? &control(IDCANCEL) : nullptr);
}

PushButton* Dialog::enterButton() const {
    // A focused push button of this dialog takes Return first; otherwise the first default-style
    // child button in child order does.
    if (auto* focused = dynamic_cast<PushButton*>(Window::focus());
        focused && focused->parent() == this) {
        return focused;
    }
    for (Window* child : children()) {
        auto* button = dynamic_cast<PushButton*>(child);
        if (button && button->isDefaultStyle()) {
            return button;
        }
    }
    return nullptr;
}

// Returns true when the key was used by the dialog and must go no further.
bool Dialog::preTranslateMessage(const Message& message) {
    // Keys with Alt held come as system keys.
    if (message.id != WM_KEYDOWN && message.id != WM_SYSKEYDOWN) {
        return false;
    }
    const int key = static_cast<int>(message.wParam);
    const bool shift = (message.lParam & ModifierShiftBit) != 0;
    const bool alt = (message.lParam & ModifierAltBit) != 0;
    // A letter or digit is a mnemonic when Alt is held, or without Alt unless an edit control has
    // the focus, so typing into a field still works: a plain D clicks "&Deal" only when no edit
    // control has the focus.
    if (isMnemonicKey(key) && (alt || !dynamic_cast<EditControl*>(Window::focus()))) {
        return pressMnemonic(static_cast<char>(key));
    }
    // Any other key with Alt held is passed on untouched.
    if (alt) {
        return false;
    }
    switch (key) {
    case VK_TAB:
        moveFocus(shift);
        return true;
    case VK_RETURN:
        if (PushButton* button = enterButton()) {
            button->click();
        } else {
            // With no button to click, Return behaves as OK directly, copying bound fields out and
            // ending the dialog.
            onCommand(IDOK, BN_CLICKED, nullptr);
        }
        return true;
    case VK_ESCAPE:
        onCommand(IDCANCEL, BN_CLICKED, hasControl(IDCANCEL) ? &control(IDCANCEL) : nullptr);
        return true;
    default:
        return false;
    }
}

bool Dialog::pressMnemonic(char letter) {
    // The first enabled push button in child order whose mnemonic matches gets the focus, then is
    // clicked.
    for (Window* child : children()) {
        auto* button = dynamic_cast<PushButton*>(child);
        if (button && button->isEnabled() && mnemonicOf(button->text()) == letter) {
            button->setFocus();
            button->click();
            return true;
        }
    }
    return false;
}

void Dialog::moveFocus(bool backwards) {
    // Tab stops are the children with WS_TABSTOP that are enabled and have WS_VISIBLE, in child
    // order.
    std::vector<Window*> stops;
    for (Window* child : children()) {
        if ((child->style() & WS_TABSTOP) && child->isEnabled() && (child->style() & WS_VISIBLE)) {
            stops.push_back(child);
        }
    }
    if (stops.empty()) {
        return;
    }
    std::size_t at = stops.size();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (stops[i] == Window::focus()) {
            at = i;
        }
    }
    std::size_t next = 0;
    // Focus outside the stops starts at the first, or the last going backwards; otherwise it
    // wraps: with 3 stops, forward from 2 goes to 0 and backward from 0 goes to 2.
    if (at == stops.size()) {
        next = backwards ? stops.size() - 1 : 0;
    } else if (backwards) {
        next = at == 0 ? stops.size() - 1 : at - 1;
    } else {
        next = (at + 1) % stops.size();
    }
    stops[next]->setFocus();
}

void Dialog::logOpening() {
    // One line for the dialog's title, then one per control in template order.
    logEvent("dialog " + layout_.name + " " + quoted(text()));
    for (const auto& made : controls_) {
        logEvent("control " + std::to_string(made->id()) + " " + quoted(made->text()));
    }
}

} // namespace platform
