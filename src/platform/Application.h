// The application object: makes and shows the main window, runs the message loop and the
// nested loops of modal windows, queues posted messages, keeps the timers and translates the
// accelerator keys. One exists at a time and is reachable through Application::current().
#pragma once

#include "platform/Backend.h"
#include "platform/Profile.h"
#include "platform/resources/ResourceScript.h"
#include "platform/windows/Message.h"
#include "platform/windows/SystemMenu.h"
#include "platform/windows/Window.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class HelpViewer;
class TimerQueue;

class Application {
public:
    Application(std::string name, Backend& backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application; fails loudly when there is none.
    static Application& current();
    static Application* currentOrNull();

    const std::string& name() const { return name_; }
    Backend& backend() { return backend_; }

    // Main window

    // The show command of the main window's first display (a window's constructor may change it).
    void setShowCommand(ShowCommand command) { showCommand_ = command; }
    ShowCommand showCommand() const { return showCommand_; }
    // Takes the main window, creates its platform window and shows it with the show command.
    // Returns false when it could not be made.
    bool initMainWindow(std::unique_ptr<Window> window);
    // The main window, also while its destructor runs; nullptr once it is gone.
    Window* mainWindow() const { return main_; }
    void setAccelerators(std::vector<Accelerator> table) { accelerators_ = std::move(table); }
    const std::vector<Accelerator>& accelerators() const { return accelerators_; }

    // Loops

    // Runs the message loop until quit; returns the quit code.
    int run();
    // Handles everything that is ready without waiting: posted messages, input already there,
    // paints and due timers. Returns whether anything was handled.
    bool pumpUntilIdle();
    // Handles one message, waiting for input or a timer when nothing is ready.
    void waitAndHandleOne();
    void postQuitMessage(int code);
    bool quitRequested() const { return quitCode_.has_value(); }

    // Shows the (created) window and runs a nested loop until endModal, the window's
    // destruction or quit; the owner and every other window take no input meanwhile, while
    // timers and paints still reach them all. Returns the endModal result (2, the cancel id,
    // when the window went away without one).
    int runModal(Window& modal);
    void endModal(Window& modal, int result);
    // The modal window on top, or nullptr.
    Window* activeModal() const;
    int modalDepth() const { return static_cast<int>(modalStack_.size()); }
    // Whether the window runs a modal loop now.
    bool isModal(const Window& window) const;

    // Closing the main window (its default WM_CLOSE): after the handler that asked returns to
    // the outermost loop, the main window object is deleted (its destructor runs while the
    // platform window still exists), and the loop ends.
    void closeMainWindow();

    // Messages

    void postMessage(Window& window, unsigned id, std::uintptr_t wParam = 0,
                     std::intptr_t lParam = 0);
    std::intptr_t sendMessage(Window& window, unsigned id, std::uintptr_t wParam = 0,
                              std::intptr_t lParam = 0);
    // Posts the message to be handled once what was drawn so far has been on the display for
    // one frame (at once where nobody watches). Messages posted after it wait behind it.
    void postMessageAfterFrame(Window& window, unsigned id, std::uintptr_t wParam = 0,
                               std::intptr_t lParam = 0);

    // Timers

    // WM_TIMER to the window every `ms` milliseconds (again for the same id restarts it).
    // False when no timer is left.
    bool setTimer(Window& window, int id, int ms);
    bool killTimer(Window& window, int id);
    // For tests: every setTimer fails while set.
    void setTimersExhausted(bool exhausted) { timersExhausted_ = exhausted; }
    // When the next timer is due (backend clock), if any.
    std::optional<std::int64_t> nextTimerDue() const;

    // Services the program calls from its handlers

    void messageBeep(int type);
    std::string moduleFileName() const;
    LocalDateTime localDateTime() const;
    // The user's profile (the default place unless a file was chosen: tests, the driver).
    const Profile& profile() const { return profile_; }
    void setProfile(Profile profile) { profile_ = std::move(profile); }

    // The hourglass while the program thinks: it shows at once and stays whatever window
    // the pointer crosses, until the program is done, when the pointer's own cursor returns.
    void setBusyCursor(bool busy);
    bool busyCursor() const { return busy_; }

    // Work a window runs off its thread. Where time only moves when told to (the headless
    // backend), the clock lets that work finish before it moves, so a script sees the same
    // answer at the same moment on any machine; the waiter blocks until the work is done.
    void setBackgroundWorkWaiter(std::function<void()> waiter) { workWaiter_ = std::move(waiter); }
    void waitForBackgroundWork() {
        if (workWaiter_) {
            workWaiter_();
        }
    }

    // The layer's own bookkeeping

    SystemMenus& systemMenus() { return systemMenus_; }
    // The one help viewer, kept between calls so that asking again shows the same window.
    std::unique_ptr<HelpViewer>& helpViewer() { return helpViewer_; }

    Window* findWindow(WindowHandle handle) const;
    // Every created top-level window, in the order they were made.
    std::vector<Window*> topLevelWindows() const;
    Window* mouseCapture() const { return capture_; }
    Window* keyboardFocus() const { return focus_; }
    void handleInput(const InputEvent& event);

private:
    friend class Window;

    WindowHandle registerWindow(Window& window);
    void unregisterWindow(Window& window);
    void setCaptureTo(Window* window);
    Window* setFocusTo(Window* window);
    void setCursorTo(const Cursor& cursor);
    Window* topLevelForNative(NativeWindowId id) const;
    bool acceptsInput(Window& topLevel) const;
    void routeMouse(Window& topLevel, const InputEvent& event);
    void routeWheel(Window& topLevel, const InputEvent& event);
    void routeKey(Window& topLevel, const InputEvent& event);
    void deliverMouse(Window& target, unsigned id, Point clientPoint, Modifiers modifiers);
    bool translateAccelerator(const InputEvent& event);
    bool handlePosted();
    bool handlePaint();
    bool handleTimer();
    bool handleOneReady();
    void handleDeferredClose();
    void deleteMainWindow();
    bool shouldLeaveModal(std::size_t level) const;

    std::string name_;
    Backend& backend_;
    ShowCommand showCommand_ = ShowCommand::Normal;
    std::unique_ptr<Window> mainWindow_;
    Window* main_ = nullptr;
    std::vector<Accelerator> accelerators_;

    WindowHandle nextHandle_ = 1;
    std::unordered_map<WindowHandle, Window*> windows_;
    std::vector<WindowHandle> creationOrder_;

    struct Posted {
        WindowHandle target;
        Message message;
        std::int64_t notBeforeMs = 0; // backend clock
    };
    // When the first posted message may be handled, if it must wait.
    std::optional<std::int64_t> postedDue() const;
    std::deque<Posted> posted_;
    std::optional<int> quitCode_;
    bool mainCloseRequested_ = false;

    struct ModalFrame {
        WindowHandle window;
        std::optional<int> result;
    };
    std::vector<ModalFrame> modalStack_;

    std::unique_ptr<TimerQueue> timers_;
    bool timersExhausted_ = false;

    Window* capture_ = nullptr;
    Window* focus_ = nullptr;
    std::optional<Cursor> cursor_;
    std::optional<Cursor> pointerCursor_; // the cursor of the window under the pointer
    bool busy_ = false;
    std::function<void()> workWaiter_;
    Profile profile_;
    SystemMenus systemMenus_;
    std::unique_ptr<HelpViewer> helpViewer_;
    Application* previous_ = nullptr;
};

// The services above as the program calls them, on the current application.
inline void messageBeep(int type) {
    Application::current().messageBeep(type);
}

} // namespace platform
