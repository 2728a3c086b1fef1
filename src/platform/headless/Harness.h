// A harness over the headless backend for tests and the script driver: starts the program's
// main window, injects input, lets virtual time pass, queues answers for modal windows, and
// reads the event log and the windows' pictures.
#pragma once

#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

struct HarnessOptions {
    Size screen{640, 480};
    LocalDateTime startTime{1991, 3, 15, 12, 0, 0, 0};
    // The program directory; the module path is <programDirectory>/merovantile.
    std::string programDirectory = "/tmp";
    // The profile file; none keeps the default place.
    std::optional<std::string> profilePath;
    std::string applicationName = "Merovantile";
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    HeadlessBackend& backend() { return backend_; }
    Application& application() { return *application_; }

    // Makes the main window with the factory (inside the running application, so its
    // constructor may call the platform), creates and shows it, installs the accelerators, and
    // delivers what that posted (as settle() does). False when it could not be made.
    bool start(const std::function<std::unique_ptr<Window>()>& factory,
               std::vector<Accelerator> accelerators = {});
    // The main window; nullptr once it is closed.
    Window* mainWindow() const { return application_->mainWindow(); }
    bool mainWindowClosed() const { return started_ && mainWindow() == nullptr; }

    // Input at client coordinates of the main window, each followed by settle().

    void press(Point p);
    void release(Point p);
    void move(Point p);
    void click(Point p); // press and release at the same place
    void rightPress(Point p);
    void rightRelease(Point p);
    // Mouse input at client coordinates of any created window (a dialog's control ...).
    void mouseAt(Window& window, InputType type, MouseButton button, Point clientPoint);
    // The mouse wheel turned by notches (positive away from the user) with the pointer at a
    // client point of the main window, or of any created window.
    void wheel(Point p, int notches);
    void wheelAt(Window& window, Point clientPoint, int notches);
    // A key by name with modifiers: "F2", "Backspace", "Alt+Backspace", "Escape", "Alt+Space",
    // "Enter", "Tab", "Shift+Tab", "A" ... Sent to the window with the keyboard (the main window
    // when none has it). False for a name that is not a key.
    bool key(std::string_view name);
    // Typed text for the window with the keyboard.
    void type(std::string_view text);
    // The menu command with that id, as if chosen from the menu (WM_COMMAND to the main window).
    void command(int id);
    void sysCommand(int id);
    // Desktop actions on the main window.
    void minimize();
    void restore();
    void maximize();
    void moveWindowTo(Point outerTopLeft); // screen position of the outer window
    void resizeWindowTo(Size outer);       // the desktop sizes the outer window
    void requestClose();                   // the desktop's close button

    // Time

    // Lets ms of virtual time pass, delivering timers and posted messages in time order.
    void wait(std::int64_t ms);
    // Delivers what is already posted and painted, without moving the clock (wait 0).
    void settle();
    std::int64_t now() const { return backend_.nowMs(); }

    // The scripted user

    // An answer for the next modal window: click the control with that id, or the button whose
    // text without '&' is target; typed text goes into its edit field first.
    void answer(std::string target, std::optional<std::string> typedText = std::nullopt,
                std::int64_t afterMs = 0);
    // What the scripted user does in a modal window that waits with no answer queued: act in
    // it as a player would (type, read its picture) and queue an answer. A window still left
    // without one is ended with 2 (cancel).
    void whenUnanswered(std::function<void(Window& modal)> handler);

    // Reading

    const std::vector<std::string>& events() const { return backend_.events(); }
    // The events logged since the last call.
    std::vector<std::string> takeEvents();
    // The top-level popup that is neither the main window nor modal (the hint window), if any.
    Window* hintWindow() const;
    // The modal window on top, if one is open.
    Window* modalWindow() const { return application_->activeModal(); }
    // A copy of a top-level window's client surface (the window of a child: its top-level's).
    Bitmap clientPicture(Window& window) const;
    // The whole content of a top-level window: menu bar, client area and open menus.
    Bitmap contentPicture(Window& window) const;
    void writeClientPng(Window& window, const std::string& path) const;

private:
    void injectAndSettle(InputEvent event);
    NativeWindowId nativeOf(Window& window) const;
    // A mouse event for the native window of `window`, at its client point.
    InputEvent pointerEvent(Window& window, InputType type, Point clientPoint) const;

    HeadlessBackend backend_;
    std::unique_ptr<Application> application_;
    bool started_ = false;
    std::size_t eventsTaken_ = 0;
};

// The key a name stands for ("Alt+Backspace"), or nothing for an unknown name.
struct KeyChord {
    int virtualKey = 0;
    Modifiers modifiers;
};
std::optional<KeyChord> parseKeyName(std::string_view name);

} // namespace platform::headless
