// The application object: the current application, the window registry, posting and sending,
// timers, the main window and the services the program calls.
#include "platform/Application.h"

#include "platform/EventLog.h"
#include "platform/help/HelpViewer.h"
#include "platform/windows/TimerQueue.h"

#include <stdexcept>

namespace platform {

namespace {
// The constructor keeps the one it replaces and the destructor puts it back, so applications made
// inside one another unwind in order.
Application* currentApplication = nullptr;
} // namespace

Application::Application(std::string name, Backend& backend)
    : name_(std::move(name)), backend_(backend), timers_(std::make_unique<TimerQueue>()),
      cursor_(Cursor::arrow()), previous_(currentApplication) {
    currentApplication = this;
}

// The help viewer and main window go first; the registry is copied before the loop because each
// destroy unregisters the window and erases its handle from creationOrder_.
Application::~Application() {
    helpViewer_.reset();
    deleteMainWindow();
    // Windows the program still holds are destroyed while there is an application to serve
    // them; their objects may outlive it safely then.
    for (WindowHandle handle : std::vector<WindowHandle>(creationOrder_)) {
        Window* window = findWindow(handle);
        if (window && !window->isChild()) {
            window->destroy();
        }
    }
    currentApplication = previous_;
}

Application& Application::current() {
    if (!currentApplication) {
        throw std::logic_error("no Application is running: create one before any window");
    }
    return *currentApplication;
}

Application* Application::currentOrNull() {
    return currentApplication;
}

// mainWindow_ is empty while the destructor runs, so a nested call deletes nothing twice; main_
// clears only afterwards.
void Application::deleteMainWindow() {
    // Released first so that mainWindow() still names the window while its destructor runs.
    std::unique_ptr<Window> closing(mainWindow_.release());
    closing.reset();
    main_ = nullptr;
}

// main_ is set before create, so messages sent during creation already see the main window; a null
// window or a failed create is deleted and false is returned.
bool Application::initMainWindow(std::unique_ptr<Window> window) {
    mainWindow_ = std::move(window);
    main_ = mainWindow_.get();
    if (!mainWindow_ || !mainWindow_->create()) {
        deleteMainWindow();
        return false;
    }
    mainWindow_->showWindow(showCommand_);
    return true;
}

// Only a flag: handleDeferredClose does the deleting, from the loop, after the asking handler has
// returned.
void Application::closeMainWindow() {
    mainCloseRequested_ = true;
}

void Application::handleDeferredClose() {
    mainCloseRequested_ = false;
    // The destructor of the program's window runs while its platform window still exists;
    // the base destructor then destroys it, which ends the loop.
    deleteMainWindow();
    // A code already posted wins; deleting the main window also posts 0 through unregisterWindow.
    if (!quitCode_) {
        quitCode_ = 0;
    }
}

// The first code is kept and later ones are ignored.
void Application::postQuitMessage(int code) {
    if (!quitCode_) {
        quitCode_ = code;
    }
}

// Handles count up from 1 and are not reused, so 0, which setCaptureTo passes to the backend for
// no capture, is never handed out.
WindowHandle Application::registerWindow(Window& window) {
    WindowHandle handle = nextHandle_++;
    windows_[handle] = &window;
    creationOrder_.push_back(handle);
    return handle;
}

// Drops the window's timers, system menu and registry entry, and releases capture it held; its
// focus moves to the owner's top-level window unless the owner is not created or is being
// destroyed.
void Application::unregisterWindow(Window& window) {
    WindowHandle handle = window.handle();
    timers_->killAll(handle);
    systemMenus_.forget(handle);
    windows_.erase(handle);
    std::erase(creationOrder_, handle);
    if (capture_ == &window) {
        setCaptureTo(nullptr);
    }
    if (focus_ == &window) {
        focus_ = nullptr;
        Window* owner = window.parent();
        if (owner && owner->isCreated() && !owner->destroying_) {
            setFocusTo(&owner->topLevel());
        }
    }
    if (&window == main_) {
        postQuitMessage(0);
    }
}

Window* Application::findWindow(WindowHandle handle) const {
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second;
}

std::vector<Window*> Application::topLevelWindows() const {
    std::vector<Window*> result;
    for (WindowHandle handle : creationOrder_) {
        Window* window = findWindow(handle);
        if (window && !window->isChild()) {
            result.push_back(window);
        }
    }
    return result;
}

// Posts to a window that is not created are dropped; the queue keeps the handle, not the object,
// and runs in posting order.
void Application::postMessage(Window& window, unsigned id, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    if (!window.isCreated()) {
        return;
    }
    posted_.push_back({window.handle(), Message{id, wParam, lParam}});
}

void Application::postMessageAfterFrame(Window& window, unsigned id, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    if (!window.isCreated()) {
        return;
    }
    const int frame = backend_.frameIntervalMs();
    // A frame of 16 ms at time 1000 makes the message due at 1016; a frame of 0 or less gives 0,
    // which means no wait.
    const std::int64_t due = frame > 0 ? backend_.nowMs() + frame : 0;
    posted_.push_back({window.handle(), Message{id, wParam, lParam}, due});
}

// Only the front entry counts, so messages behind a delayed one wait with it.
std::optional<std::int64_t> Application::postedDue() const {
    if (posted_.empty() || posted_.front().notBeforeMs == 0) {
        return std::nullopt;
    }
    return posted_.front().notBeforeMs;
}

std::intptr_t Application::sendMessage(Window& window, unsigned id, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
    // Handled at once by the window, bypassing the queue.
    return window.handleMessage(Message{id, wParam, lParam});
}

// Fails on the exhaustion switch, an uncreated window or a refusal from the queue; only the main
// window's timers are logged.
bool Application::setTimer(Window& window, int id, int ms) {
    if (timersExhausted_ || !window.isCreated()) {
        return false;
    }
    if (!timers_->set(window.handle(), id, ms, backend_.nowMs())) {
        return false;
    }
    if (&window == main_) {
        logEvent("timer set " + std::to_string(id) + " " + std::to_string(ms));
    }
    return true;
}

bool Application::killTimer(Window& window, int id) {
    if (!window.isCreated() || !timers_->kill(window.handle(), id)) {
        return false;
    }
    if (&window == main_) {
        logEvent("timer kill " + std::to_string(id));
    }
    return true;
}

std::optional<std::int64_t> Application::nextTimerDue() const {
    return timers_->nextDue();
}

void Application::messageBeep(int type) {
    logEvent("beep");
    backend_.beep(type);
}

std::string Application::moduleFileName() const {
    return backend_.moduleFileName();
}

LocalDateTime Application::localDateTime() const {
    return backend_.localDateTime();
}

// capture_ keeps the window itself, while the backend is given its top-level handle, or 0 to
// release.
void Application::setCaptureTo(Window* window) {
    capture_ = window;
    backend_.setCapture(window ? window->topLevel().handle() : 0);
}

// Returns the previous focus even when nothing changes: the same window, or one not created. The
// previous window gets WM_KILLFOCUS, and its top-level window's menu tracking is cancelled when
// focus leaves that window.
Window* Application::setFocusTo(Window* window) {
    Window* previous = focus_;
    if (window == focus_) {
        return previous;
    }
    if (window && !window->isCreated()) {
        return previous;
    }
    focus_ = window;
    if (previous && previous->isCreated()) {
        previous->handleMessage({WM_KILLFOCUS, 0, 0});
        Window& previousTop = previous->topLevel();
        if (previousTop.menuTracker() && (!window || &window->topLevel() != &previousTop)) {
            previousTop.menuTracker()->cancel();
        }
    }
    // The kill-focus handler may have moved focus, so the new window gets WM_SETFOCUS only if it
    // still holds it; the top-level window is activated only when it changes.
    if (window && focus_ == window) {
        if (!previous || &previous->topLevel() != &window->topLevel()) {
            backend_.activate(window->topLevel().handle());
        }
        window->handleMessage({WM_SETFOCUS, 0, 0});
    }
    return previous;
}

void Application::setBusyCursor(bool busy) {
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        setCursorTo(Cursor::wait());
    } else {
        // When busy ends, the cursor of the window under the pointer returns, or the arrow when
        // there is none.
        setCursorTo(pointerCursor_.value_or(Cursor::arrow()));
    }
}

void Application::setCursorTo(const Cursor& cursor) {
    // An unchanged cursor neither logs nor reaches the backend.
    if (cursor_ && *cursor_ == cursor) {
        return;
    }
    cursor_ = cursor;
    logEvent("cursor " + cursor.name());
    backend_.setCursor(cursor);
}

} // namespace platform
