// Window objects: making and destroying the platform window, relations, text, and the
// dispatch of messages to the handlers.
#include "platform/windows/Window.h"

#include "platform/Application.h"
#include "platform/EventLog.h"
#include "platform/TextCase.h"
#include "platform/windows/SystemMetrics.h"
#include "platform/windows/TopLevelSurface.h"
#include "platform/windows/WindowDC.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform {

namespace {

// Reads the three modifier flags from lParam bits 28 (Shift), 27 (Control) and 29 (Alt); for
// example, an lParam with only bit 27 set gives Control alone, and other bits such as the repeat
// count are ignored.
Modifiers modifiersFromLParam(std::intptr_t lParam) {
    return {(lParam & ModifierShiftBit) != 0, (lParam & ModifierControlBit) != 0,
            (lParam & ModifierAltBit) != 0};
}

} // namespace

// Both constructors put the object in the parent's single children_ list, which holds child
// windows and owned popups alike; children() and ownedWindows() later split it by WS_CHILD.
Window::Window(Window* parent) : parent_(parent) {
    if (parent_) {
        parent_->attachChild(this);
    }
}

Window::Window(Window* parent, WindowAttributes attributes)
    : parent_(parent), attributes_(std::move(attributes)) {
    if (parent_) {
        parent_->attachChild(this);
    }
}

// Children are only orphaned, not destroyed, so that they never reach back to this freed object;
// they keep their own native state.
Window::~Window() {
    if (isCreated()) {
        destroy();
    }
    for (Window* child : children_) {
        child->parent_ = nullptr;
    }
    if (parent_) {
        parent_->detachChild(this);
    }
}

void Window::attachChild(Window* child) {
    children_.push_back(child);
}

void Window::detachChild(Window* child) {
    std::erase(children_, child);
}

std::vector<Window*> Window::children() const {
    std::vector<Window*> result;
    std::copy_if(children_.begin(), children_.end(), std::back_inserter(result),
                 [](const Window* w) { return w->isChild(); });
    return result;
}

std::vector<Window*> Window::ownedWindows() const {
    std::vector<Window*> result;
    std::copy_if(children_.begin(), children_.end(), std::back_inserter(result),
                 [](const Window* w) { return !w->isChild(); });
    return result;
}

// Climbs while the window is a child with a parent, so a popup stops at itself and an orphaned
// child returns itself.
Window& Window::topLevel() {
    Window* window = this;
    while (window->isChild() && window->parent_) {
        window = window->parent_;
    }
    return *window;
}

// Reuses the non-const walk, which only reads parent_ pointers.
const Window& Window::topLevel() const {
    return const_cast<Window*>(this)->topLevel();
}

// Looks only at direct WS_CHILD windows in creation order, so with duplicate ids the first one
// made wins.
Window* Window::childById(int id) const {
    for (Window* child : children_) {
        if (child->isChild() && child->id() == id) {
            return child;
        }
    }
    return nullptr;
}

// Falls back to the default class when the name has since been unregistered; the registry always
// holds the default class because unregisterClass refuses its name.
const WindowClass& Window::windowClass() const {
    if (const WindowClass* found = findClass(attributes_.className)) {
        return *found;
    }
    return *findClass(DefaultClassName);
}

bool Window::create() {
    if (isCreated()) {
        return false;
    }
    // An unknown class name throws instead of returning false.
    if (!findClass(attributes_.className)) {
        throw std::logic_error("cannot create a window of the unregistered class \"" +
                               attributes_.className + "\"");
    }
    Application& app = Application::current();
    // The handle is registered before createNative so that the backend window and the handlers can
    // be found by it.
    handle_ = app.registerWindow(*this);
    createNative();
    handleMessage({WM_CREATE, 0, 0});
    // A handler that calls destroy() during WM_CREATE resets handle_ to 0, which stops creation
    // here.
    if (!isCreated()) {
        return false; // destroyed by its own WM_CREATE
    }
    sendSize(SizeType::Restored);
    sendMove();
    // Iterates over a copy because creating a child can change children_; owned popups are not
    // created here.
    for (Window* child : std::vector<Window*>(children_)) {
        if (child->isChild() && !child->isCreated()) {
            child->create();
        }
    }
    // Shown last so that the children already exist when the window first appears.
    if (attributes_.style & WS_VISIBLE) {
        showWindow(ShowCommand::Show);
    }
    return true;
}

// A child has no native window: its client rectangle is simply recorded in the parent's client
// coordinates.
void Window::createNative() {
    if (isChild()) {
        int x = attributes_.x == CW_USEDEFAULT ? 0 : attributes_.x;
        int width = attributes_.width == CW_USEDEFAULT ? 0 : attributes_.width;
        clientOnScreenOrParent_ = {x, attributes_.y, x + width, attributes_.y + attributes_.height};
        return;
    }
    Size screen = Application::current().backend().screenSize();
    Rect outer;
    // A default x makes y default too, and a default width makes the size three quarters of the
    // screen; for example, a 1024x768 screen gives 768x576.
    outer.left = attributes_.x == CW_USEDEFAULT ? 0 : attributes_.x;
    outer.top = attributes_.x == CW_USEDEFAULT ? 0 : attributes_.y;
    int width = attributes_.width == CW_USEDEFAULT ? screen.cx * 3 / 4 : attributes_.width;
    int height = attributes_.width == CW_USEDEFAULT ? screen.cy * 3 / 4 : attributes_.height;
    outer.right = outer.left + width;
    outer.bottom = outer.top + height;

    const std::string& menuName = windowClass().menuName;
    // The surface starts empty because the client size is only known after the menu bar has been
    // wrapped.
    surface_ = std::make_unique<TopLevelSurface>(Size{}, menuName.empty() ? 0 : MenuBarHeight);
    // The menu bar is made first: how many lines it wraps onto decides where the client area
    // starts.
    if (!menuName.empty() && menuBarFactory()) {
        menuTracker_ = menuBarFactory()(*this, menuName);
    }
    fitMenuBarTo(outer);
    clientOnScreenOrParent_ = clientFromOuter(outer);
    surface_->resizeClient({clientOnScreenOrParent_.width(), clientOnScreenOrParent_.height()});
    restoreRect_ = outer;

    NativeWindowInfo info;
    info.title = attributes_.title;
    info.outer = outer;
    info.content = clientOnScreenOrParent_;
    // The backend's content area begins at the strip, so it reaches menuBarHeight() above the
    // client area.
    info.content.top -= menuBarHeight();
    StyleBits style = attributes_.style;
    // Caption needs every bit of WS_CAPTION, while the other flags need any one of theirs.
    info.caption = (style & WS_CAPTION) == WS_CAPTION;
    info.resizable = (style & WS_THICKFRAME) != 0;
    info.dialogFrame = (style & DS_MODALFRAME) != 0;
    info.systemMenu = (style & WS_SYSMENU) != 0;
    info.minimizeBox = (style & WS_MINIMIZEBOX) != 0;
    info.maximizeBox = (style & WS_MAXIMIZEBOX) != 0;
    info.popup = (style & WS_POPUP) != 0;
    info.owner = parent_ ? parent_->topLevel().handle() : 0;
    info.source = surface_.get();
    Application::current().backend().createWindow(handle_, info);
    // The strip is painted only after the backend window exists and is then presented as content
    // rows 0 to menuBarHeight().
    if (menuTracker_) {
        menuTracker_->paintBar(surface_->strip());
        presentContent({0, 0, surface_->strip().width(), menuBarHeight()});
    }
}

void Window::destroy() {
    // destroying_ stops a second, re-entrant destroy, for example one called from a WM_DESTROY
    // handler.
    if (!isCreated() || destroying_) {
        return;
    }
    destroying_ = true;
    Application& app = Application::current();
    handleMessage({WM_DESTROY, 0, 0});
    // WM_DESTROY reaches this window before its children and owned popups; a copy is iterated
    // because they may change the list.
    for (Window* child : std::vector<Window*>(children_)) {
        child->destroy();
    }
    destroyNative();
    app.unregisterWindow(*this);
    // Resetting handle_ is what makes isCreated() false, and a later create() can make the window
    // again.
    handle_ = 0;
    visible_ = false;
    showState_ = ShowState::Hidden;
    updateRect_ = {};
    destroying_ = false;
}

void Window::destroyNative() {
    if (isChild()) {
        // The parent repaints the area a visible child covered, unless the parent is being torn
        // down itself.
        if (parent_ && parent_->isCreated() && !parent_->destroying_ && visible_) {
            parent_->invalidate(clientOnScreenOrParent_, true);
        }
        return;
    }
    // Menu tracking is cancelled before the backend window and the surface it draws into go away.
    if (menuTracker_) {
        menuTracker_->cancel();
        menuTracker_.reset();
    }
    Application::current().backend().destroyWindow(handle_);
    surface_.reset();
}

void Window::setText(std::string text) {
    if (text == attributes_.title) {
        return;
    }
    // The changed area is asked for before the title is replaced, because textChangeArea needs
    // both the old and the new text.
    const std::optional<Rect> changed =
        isCreated() && isChild() ? textChangeArea(attributes_.title, text) : std::nullopt;
    attributes_.title = std::move(text);
    // Before create() the text is only stored, to be used when the window is made.
    if (!isCreated()) {
        return;
    }
    Application& app = Application::current();
    if (!isChild()) {
        app.backend().setTitle(handle_, attributes_.title);
        if (this == app.mainWindow()) {
            logEvent("title " + quoted(attributes_.title));
        }
        return;
    }
    // Only a STATIC child of the main window is logged, and only while the event log is kept.
    if (parent_ && parent_ == app.mainWindow() && eventLogKept() &&
        equalIgnoringCase(attributes_.className, "STATIC")) {
        logEvent("status " + std::to_string(id()) + " " + quoted(attributes_.title));
    }
    invalidate(changed, true);
}

std::intptr_t Window::handleMessage(const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_DESTROY:
        onDestroy();
        return 0;
    case WM_CLOSE:
        onClose();
        return 0;
    case WM_ERASEBKGND:
        // For WM_ERASEBKGND and WM_PAINT, wParam and lParam are addresses of the sender's device
        // context and rectangle, so both must outlive the call.
        return onEraseBackground(*reinterpret_cast<DeviceContext*>(message.wParam),
                                 *reinterpret_cast<const Rect*>(message.lParam))
                   ? 1
                   : 0;
    case WM_PAINT:
        onPaint(*reinterpret_cast<DeviceContext*>(message.wParam),
                *reinterpret_cast<const Rect*>(message.lParam));
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(pointFromLParam(message.lParam));
        return 0;
    case WM_LBUTTONDOWN:
        onLeftButtonDown(pointFromLParam(message.lParam));
        return 0;
    case WM_LBUTTONUP:
        onLeftButtonUp(pointFromLParam(message.lParam));
        return 0;
    case WM_RBUTTONDOWN:
        onRightButtonDown(pointFromLParam(message.lParam));
        return 0;
    case WM_RBUTTONUP:
        onRightButtonUp(pointFromLParam(message.lParam));
        return 0;
    case WM_MOUSEWHEEL: {
        // Integer division truncates toward zero, so twice WHEEL_DELTA gives 2 notches and
        // anything smaller than WHEEL_DELTA gives 0.
        const int notches = signedHiWord(static_cast<std::intptr_t>(message.wParam)) / WHEEL_DELTA;
        if (!onMouseWheel(notches, screenToClient(pointFromLParam(message.lParam))) && isChild() &&
            parent_) {
            // The parent gets the same message and converts the screen point into its own client
            // coordinates, so the wheel climbs until some window handles it.
            return parent_->handleMessage(message);
        }
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        onKeyDown(static_cast<int>(message.wParam), modifiersFromLParam(message.lParam));
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        onKeyUp(static_cast<int>(message.wParam), modifiersFromLParam(message.lParam));
        return 0;
    case WM_CHAR:
        onChar(static_cast<char32_t>(message.wParam));
        return 0;
    case WM_TIMER:
        onTimer(static_cast<int>(message.wParam));
        return 0;
    case WM_COMMAND: {
        Window* control = nullptr;
        // An lParam of 0 reaches onCommand as a null control.
        if (message.lParam != 0) {
            control = Application::current().findWindow(static_cast<WindowHandle>(message.lParam));
        }
        onCommand(loWord(static_cast<std::intptr_t>(message.wParam)),
                  hiWord(static_cast<std::intptr_t>(message.wParam)), control);
        return 0;
    }
    case WM_SYSCOMMAND:
        if (!onSysCommand(static_cast<int>(message.wParam))) {
            defaultSysCommand(static_cast<int>(message.wParam));
        }
        return 0;
    case WM_SIZE:
        onSize(static_cast<SizeType>(message.wParam),
               Size{loWord(message.lParam), hiWord(message.lParam)});
        return 0;
    case WM_MOVE:
        onMove(pointFromLParam(message.lParam));
        return 0;
    case WM_CTLCOLOR: {
        Window* control =
            Application::current().findWindow(static_cast<WindowHandle>(message.lParam));
        if (!control) {
            return 0;
        }
        // The brush is kept in a member so that the returned address stays valid after the return,
        // until the next WM_CTLCOLOR to this window.
        ctlColorResult_ =
            onCtlColorStatic(*reinterpret_cast<DeviceContext*>(message.wParam), *control);
        return ctlColorResult_ ? reinterpret_cast<std::intptr_t>(&*ctlColorResult_) : 0;
    }
    case WM_SETFOCUS:
        onSetFocus();
        return 0;
    case WM_KILLFOCUS:
        onKillFocus();
        return 0;
    default:
        // Ids below WM_USER that are not listed are ignored and answered with 0.
        if (message.id >= WM_USER) {
            onUserMessage(message);
        }
        return 0;
    }
}

// By default a top-level window lets every key through to its focus window.
bool Window::preTranslateMessage(const Message&) {
    return false;
}

void Window::onClose() {
    Application& app = Application::current();
    // Only the main window is closed through the application; any other window is destroyed.
    if (this == app.mainWindow()) {
        app.closeMainWindow();
    } else {
        destroy();
    }
}

void Window::defaultSysCommand(int id) {
    // The low four bits are masked off, so an id that is SC_CLOSE with some of those bits set
    // still closes.
    switch (id & 0xFFF0) {
    case SC_CLOSE:
        handleMessage({WM_CLOSE, 0, 0});
        break;
    case SC_MINIMIZE:
        showWindow(ShowCommand::Minimized);
        break;
    case SC_MAXIMIZE:
        showWindow(ShowCommand::Maximized);
        break;
    case SC_RESTORE:
        showWindow(ShowCommand::Restore);
        break;
    default:
        break;
    }
}

// Capture and focus are held by the application, so only one window at a time has each.
void Window::setCapture() {
    Application::current().setCaptureTo(this);
}

void Window::releaseCapture() {
    Application::current().setCaptureTo(nullptr);
}

Window* Window::capture() {
    return Application::current().mouseCapture();
}

Window* Window::setFocus() {
    return Application::current().setFocusTo(this);
}

Window* Window::focus() {
    return Application::current().keyboardFocus();
}

void Window::setCursor(const Cursor& cursor) {
    Application::current().setCursorTo(cursor);
}

} // namespace platform
