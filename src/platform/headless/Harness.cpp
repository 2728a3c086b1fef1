// The harness: the program on the headless backend, driven from C++.
#include "platform/headless/Harness.h"

#include "platform/EventLog.h"
#include "platform/Profile.h"
#include "platform/drawing/PngWriter.h"

#include <stdexcept>

namespace platform::headless {

// The backend is set up before the Application is made on it; a dialog with no queued answer is
// logged as an error until whenUnanswered replaces this handler.
Harness::Harness(HarnessOptions options) {
    backend_.setScreenSize(options.screen);
    backend_.setStartTime(options.startTime);
    backend_.setModuleFileName(options.programDirectory + "/merovantile");
    backend_.setMissingAnswerHandler([this](Window&, const std::string& name) {
        backend_.logEvent("error: no answer for dialog " + name);
    });
    application_ = std::make_unique<Application>(options.applicationName, backend_);
    if (options.profilePath) {
        application_->setProfile(Profile(*options.profilePath));
    }
    // Set last, once application_ exists, because the hook calls into it each time the backend
    // lets time pass.
    backend_.setBeforeTimePasses([this] { application_->waitForBackgroundWork(); });
}

Harness::~Harness() {
    // The hook calls into application_, so it is cleared before the application is destroyed.
    backend_.setBeforeTimePasses({});
    application_.reset();
}

bool Harness::start(const std::function<std::unique_ptr<Window>()>& factory,
                    std::vector<Accelerator> accelerators) {
    application_->setAccelerators(std::move(accelerators));
    // Settles even when the main window was not made, so whatever the attempt queued is handled
    // before returning.
    bool made = application_->initMainWindow(factory());
    started_ = made;
    settle();
    return made;
}

NativeWindowId Harness::nativeOf(Window& window) const {
    return window.topLevel().handle();
}

void Harness::injectAndSettle(InputEvent event) {
    backend_.inject(std::move(event));
    settle();
}

// Maps a point in any window's client area to the top level's client area, then moves it down by
// the menu bar, since native positions count from the top of the content that holds the bar:
// client (10, 5) under a 20-pixel bar arrives as (10, 25).
InputEvent Harness::pointerEvent(Window& window, InputType type, Point clientPoint) const {
    Window& top = window.topLevel();
    Point client = top.screenToClient(window.clientToScreen(clientPoint));
    InputEvent event;
    event.type = type;
    event.window = nativeOf(window);
    event.position = {client.x, client.y + top.menuBarHeight()};
    return event;
}

void Harness::mouseAt(Window& window, InputType type, MouseButton button, Point clientPoint) {
    InputEvent event = pointerEvent(window, type, clientPoint);
    event.button = button;
    injectAndSettle(event);
}

void Harness::wheelAt(Window& window, Point clientPoint, int notches) {
    InputEvent event = pointerEvent(window, InputType::MouseWheel, clientPoint);
    event.wheelNotches = notches;
    injectAndSettle(event);
}

namespace {
Window& requireMain(Window* main) {
    if (!main) {
        throw std::logic_error("the harness has no main window (not started, or closed)");
    }
    return *main;
}
} // namespace

void Harness::press(Point p) {
    mouseAt(requireMain(mainWindow()), InputType::MouseDown, MouseButton::Left, p);
}

void Harness::release(Point p) {
    mouseAt(requireMain(mainWindow()), InputType::MouseUp, MouseButton::Left, p);
}

void Harness::move(Point p) {
    mouseAt(requireMain(mainWindow()), InputType::MouseMove, MouseButton::None, p);
}

// The press may close the main window; the release is then skipped rather than thrown.
void Harness::click(Point p) {
    press(p);
    if (mainWindow()) {
        release(p);
    }
}

void Harness::wheel(Point p, int notches) {
    wheelAt(requireMain(mainWindow()), p, notches);
}

void Harness::rightPress(Point p) {
    mouseAt(requireMain(mainWindow()), InputType::MouseDown, MouseButton::Right, p);
}

void Harness::rightRelease(Point p) {
    mouseAt(requireMain(mainWindow()), InputType::MouseUp, MouseButton::Right, p);
}

// An unknown key name returns false and injects nothing; otherwise key down and key up go together
// to the focused window's top level, or else to the main window, followed by a single settle.
bool Harness::key(std::string_view name) {
    std::optional<KeyChord> chord = parseKeyName(name);
    if (!chord) {
        return false;
    }
    Window* focus = application_->keyboardFocus();
    Window& target = focus ? focus->topLevel() : requireMain(mainWindow());
    InputEvent event;
    event.type = InputType::KeyDown;
    event.window = target.handle();
    event.virtualKey = chord->virtualKey;
    event.modifiers = chord->modifiers;
    backend_.inject(event);
    event.type = InputType::KeyUp;
    backend_.inject(event);
    settle();
    return true;
}

void Harness::type(std::string_view text) {
    Window* focus = application_->keyboardFocus();
    Window& target = focus ? focus->topLevel() : requireMain(mainWindow());
    InputEvent event;
    event.type = InputType::Text;
    event.window = target.handle();
    event.text = std::string(text);
    injectAndSettle(event);
}

void Harness::command(int id) {
    application_->sendMessage(requireMain(mainWindow()), WM_COMMAND,
                              static_cast<std::uintptr_t>(makeLParam(id, 0)), 0);
    settle();
}

void Harness::sysCommand(int id) {
    application_->sendMessage(requireMain(mainWindow()), WM_SYSCOMMAND,
                              static_cast<std::uintptr_t>(id), 0);
    settle();
}

namespace {
InputEvent desktopEvent(InputType type, Window& window) {
    InputEvent event;
    event.type = type;
    event.window = window.handle();
    return event;
}
} // namespace

void Harness::minimize() {
    injectAndSettle(desktopEvent(InputType::Minimize, requireMain(mainWindow())));
}

void Harness::restore() {
    injectAndSettle(desktopEvent(InputType::Restore, requireMain(mainWindow())));
}

void Harness::maximize() {
    injectAndSettle(desktopEvent(InputType::Maximize, requireMain(mainWindow())));
}

void Harness::moveWindowTo(Point outerTopLeft) {
    InputEvent event = desktopEvent(InputType::Moved, requireMain(mainWindow()));
    event.position = outerTopLeft;
    injectAndSettle(event);
}

void Harness::resizeWindowTo(Size outer) {
    Window& main = requireMain(mainWindow());
    // The desktop reports the content (menu bar and client area); frame and caption stay.
    const Rect now = main.windowRect();
    const Rect client = main.clientRect();
    InputEvent event = desktopEvent(InputType::Resized, main);
    // With a window 808 by 650 whose client is 800 by 600 under a 20-pixel bar, frame and caption
    // take 8 and 30, so an outer size of 808 by 650 asks for 800 by 620.
    event.size = {outer.cx - (now.width() - client.width()),
                  outer.cy - (now.height() - client.height() - main.menuBarHeight())};
    injectAndSettle(event);
}

void Harness::requestClose() {
    injectAndSettle(desktopEvent(InputType::CloseRequest, requireMain(mainWindow())));
}

// Runs timers on virtual time: each round pumps, then jumps the clock to the next timer due by the
// target. From 1000, wait(500) with timers due at 1200 and 1700 stops at 1200, then sets 1500, and
// the 1700 timer stays. A quit ends the jumps early; the clock never goes back, and a negative ms
// counts as 0.
void Harness::wait(std::int64_t ms) {
    std::int64_t target = backend_.nowMs() + std::max<std::int64_t>(ms, 0);
    while (true) {
        application_->pumpUntilIdle();
        std::optional<std::int64_t> due = application_->nextTimerDue();
        if (application_->quitRequested() || !due || *due > target) {
            break;
        }
        backend_.setNow(std::max(backend_.nowMs(), *due));
    }
    backend_.setNow(std::max(backend_.nowMs(), target));
    application_->pumpUntilIdle();
}

void Harness::settle() {
    application_->pumpUntilIdle();
}

// Replaces the logging handler; the dialog's name is dropped.
void Harness::whenUnanswered(std::function<void(Window& modal)> handler) {
    backend_.setMissingAnswerHandler(
        [handler = std::move(handler)](Window& modal, const std::string&) { handler(modal); });
}

void Harness::answer(std::string target, std::optional<std::string> typedText,
                     std::int64_t afterMs) {
    backend_.queueAnswer({std::move(target), std::move(typedText), afterMs});
}

// Returns the events logged since the last call; if the log has become shorter than what was
// already taken, it starts again from the first.
std::vector<std::string> Harness::takeEvents() {
    const std::vector<std::string>& all = backend_.events();
    if (eventsTaken_ > all.size()) {
        eventsTaken_ = 0;
    }
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(eventsTaken_),
                                   all.end());
    eventsTaken_ = all.size();
    return fresh;
}

// The first visible popup top level, in the application's order, that is neither the main window
// nor modal; null when there is none.
Window* Harness::hintWindow() const {
    for (Window* window : application_->topLevelWindows()) {
        if (window != mainWindow() && (window->style() & WS_POPUP) && window->isVisible() &&
            !application_->isModal(*window)) {
            return window;
        }
    }
    return nullptr;
}

Bitmap Harness::clientPicture(Window& window) const {
    return window.surface().clone();
}

// A white picture of the native window's content size, onto which its source composes; throws
// logic_error when the window has no native window or no source.
Bitmap Harness::contentPicture(Window& window) const {
    const NativeWindowState* native = backend_.nativeWindow(window.topLevel().handle());
    if (!native || !native->info.source) {
        throw std::logic_error("window \"" + window.text() + "\" has no native window");
    }
    Size size = native->info.source->contentSize();
    Bitmap picture(size.cx, size.cy, colors::White);
    native->info.source->compose(picture);
    return picture;
}

void Harness::writeClientPng(Window& window, const std::string& path) const {
    writePng(clientPicture(window), path);
}

} // namespace platform::headless
