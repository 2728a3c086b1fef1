#include "platform/x11/X11Window.h"

#include "platform/desktop/MotifHints.h"
#include "platform/desktop/OwedArea.h"

#include <algorithm>
#include <climits>
#include <unistd.h>

namespace platform::x11 {

namespace {

// How long after showing a window the window manager may still be placing it by itself.
constexpr std::chrono::milliseconds WindowManagerPlacingTime{2000};

constexpr std::uint32_t NormalState = 1;
constexpr std::uint32_t IconicState = 3;
// The window manager conventions' actions on a state.
constexpr std::uint32_t StateRemove = 0;
constexpr std::uint32_t StateAdd = 1;
// A request from an ordinary program, not from a pager.
constexpr std::uint32_t FromApplication = 1;

Point topLeft(const Rect& rect) {
    return {rect.left, rect.top};
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

X11Window::X11Window(X11Display& display, NativeWindowId id, const NativeWindowInfo& info,
                     const desktop::ScreenMapping& mapping, xcb_window_t owner)
    : display_(display), id_(id), info_(info), mapping_(mapping),
      window_(xcb_generate_id(display.connection)), parent_(display.root()) {
    placedAt_ = mapping_.toDesktop(topLeft(info.content));
    placedSize_ = mapping_.toDesktop(Size{info.content.width(), info.content.height()});
    // No background: the server leaves uncovered parts as they were until we draw them,
    // rather than clearing them to a colour that would flash before the picture.
    const std::uint32_t values[] = {
        XCB_BACK_PIXMAP_NONE, XCB_GRAVITY_NORTH_WEST,
        XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE |
            XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
            XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
            XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_create_window(display.connection, XCB_COPY_FROM_PARENT, window_, display.root(),
                      static_cast<std::int16_t>(placedAt_.x),
                      static_cast<std::int16_t>(placedAt_.y),
                      static_cast<std::uint16_t>(std::max(placedSize_.cx, 1)),
                      static_cast<std::uint16_t>(std::max(placedSize_.cy, 1)), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, display.screen->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK, values);
    describeToWindowManager(owner);
    setTitle(info.title);
    presenter_ = XcbPresenter::forWindow(display.connection, window_, display.screen->root_visual,
                                         display.screen->root_depth);
}

X11Window::~X11Window() {
    presenter_.reset();
    xcb_destroy_window(display_.connection, window_);
    xcb_flush(display_.connection);
}

void X11Window::describeToWindowManager(xcb_window_t owner) {
    const Atoms& atoms = display_.atoms;
    const std::uint32_t protocols[] = {atoms[AtomName::WmDeleteWindow]};
    display_.setProperty(window_, atoms[AtomName::WmProtocols], XCB_ATOM_ATOM, protocols);
    const std::uint32_t pid[] = {static_cast<std::uint32_t>(getpid())};
    display_.setProperty(window_, atoms[AtomName::NetWmPid], XCB_ATOM_CARDINAL, pid);
    display_.setText(window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                     std::string("merovantile\0Merovantile\0", 24));
    const desktop::MotifHints motif = desktop::motifHintsFor(info_);
    display_.setProperty(window_, atoms[AtomName::MotifWmHints], atoms[AtomName::MotifWmHints],
                         motif);
    if (owner != XCB_NONE) {
        // A dialog or the hint window stays above the window that owns it.
        const std::uint32_t transientFor[] = {owner};
        display_.setProperty(window_, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, transientFor);
    }
    std::vector<std::uint32_t> states;
    if ((info_.owner != 0 && !info_.minimizeBox) || (info_.popup && !info_.dialogFrame)) {
        // A window with an owner is part of its owner's task, as on the old desktop; one
        // that can be minimised keeps its entry, or the player could not bring it back.
        states.push_back(atoms[AtomName::NetWmStateSkipTaskbar]);
    }
    display_.setProperty(window_, atoms[AtomName::NetWmState], XCB_ATOM_ATOM, states);
    const AtomName type = info_.dialogFrame                   ? AtomName::NetWmWindowTypeDialog
                          : (info_.popup && info_.owner != 0) ? AtomName::NetWmWindowTypeUtility
                                                              : AtomName::NetWmWindowTypeNormal;
    const std::uint32_t types[] = {atoms[type]};
    display_.setProperty(window_, atoms[AtomName::NetWmWindowType], XCB_ATOM_ATOM, types);
    setNormalHints();
}

void X11Window::setNormalHints() {
    // Placed where asked, by the content's own corner (static gravity): the window manager
    // puts its frame around the content rather than the frame where the content was asked to
    // go. A window without a sizing frame keeps its size: some window managers offer
    // maximising every window that does not say so.
    constexpr std::uint32_t UserPosition = 1;
    constexpr std::uint32_t ProgramPosition = 4;
    constexpr std::uint32_t ProgramSize = 8;
    constexpr std::uint32_t MinSize = 16;
    constexpr std::uint32_t MaxSize = 32;
    constexpr std::uint32_t WinGravity = 512;
    std::array<std::uint32_t, 18> hints{};
    hints[0] = UserPosition | ProgramPosition | ProgramSize | WinGravity;
    hints[1] = static_cast<std::uint32_t>(placedAt_.x);
    hints[2] = static_cast<std::uint32_t>(placedAt_.y);
    hints[3] = static_cast<std::uint32_t>(std::max(placedSize_.cx, 1));
    hints[4] = static_cast<std::uint32_t>(std::max(placedSize_.cy, 1));
    if (!info_.resizable && !info_.maximizeBox) {
        hints[0] |= MinSize | MaxSize;
        hints[5] = hints[7] = hints[3];
        hints[6] = hints[8] = hints[4];
    }
    hints[17] = XCB_GRAVITY_STATIC;
    display_.setProperty(window_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hints);
}

void X11Window::setTitle(const std::string& title) {
    info_.title = title;
    const Atoms& atoms = display_.atoms;
    display_.setText(window_, atoms[AtomName::NetWmName], atoms[AtomName::Utf8String], title);
    display_.setText(window_, XCB_ATOM_WM_NAME,
                     isAscii(title) ? xcb_atom_t{XCB_ATOM_STRING} : atoms[AtomName::Utf8String],
                     title);
}

void X11Window::setIcon(std::span<const std::uint32_t> iconProperty) {
    display_.setProperty(window_, display_.atoms[AtomName::NetWmIcon], XCB_ATOM_CARDINAL,
                         iconProperty);
}

void X11Window::setCursor(xcb_cursor_t cursor) {
    xcb_change_window_attributes(display_.connection, window_, XCB_CW_CURSOR, &cursor);
}

void X11Window::configure(std::optional<Point> position, std::optional<Size> size) {
    std::uint16_t mask = 0;
    std::vector<std::uint32_t> values;
    if (position) {
        mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
        values.push_back(static_cast<std::uint32_t>(position->x));
        values.push_back(static_cast<std::uint32_t>(position->y));
    }
    if (size) {
        mask |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        values.push_back(static_cast<std::uint32_t>(std::max(size->cx, 1)));
        values.push_back(static_cast<std::uint32_t>(std::max(size->cy, 1)));
    }
    if (mask != 0) {
        lastConfigure_ =
            xcb_configure_window(display_.connection, window_, mask, values.data()).sequence;
    }
}

void X11Window::place(const Rect& outer, const Rect& content) {
    const bool sized =
        content.width() != info_.content.width() || content.height() != info_.content.height();
    info_.outer = outer;
    info_.content = content;
    if (state_ == ShowState::Maximized ||
        (display_.windowManager && state_ == ShowState::Minimized)) {
        // A maximised window covers the work area, and the window manager owns the place of an
        // iconic one; ours is the one it goes back to.
        stale_ = stale_ || sized;
        return;
    }
    const Point wanted = mapping_.toDesktop(topLeft(content));
    const bool moved = wanted != placedAt_;
    const bool restoring = restoredByDesktop_;
    restoredByDesktop_ = false;
    placedAt_ = wanted;
    if (sized) {
        placedSize_ = mapping_.toDesktop(Size{content.width(), content.height()});
        stale_ = true;
    }
    if (!moved && !sized) {
        return;
    }
    if (restoring) {
        // The window manager is putting the window back where it was before it maximised or
        // iconified it, which is the place the layer gives now; asking for it as well would
        // reach the manager in the middle of its restoring, and it would keep the larger size.
        return;
    }
    setNormalHints();
    configure(moved ? std::optional(placedAt_) : std::nullopt,
              sized ? std::optional(placedSize_) : std::nullopt);
}

void X11Window::setMaximizedState(bool maximized) {
    const Atoms& atoms = display_.atoms;
    const std::uint32_t data[] = {maximized ? StateAdd : StateRemove,
                                  atoms[AtomName::NetWmStateMaximizedHorz],
                                  atoms[AtomName::NetWmStateMaximizedVert], FromApplication, 0};
    display_.messageWindowManager(window_, atoms[AtomName::NetWmState], data);
}

void X11Window::show(ShowState state) {
    const ShowState was = state_;
    if (was == state) {
        return;
    }
    if (was == ShowState::Normal) {
        normalPlace_ = placedAt_;
    }
    const Atoms& atoms = display_.atoms;
    xcb_connection_t* connection = display_.connection;
    const bool manager = display_.windowManager;
    if (state == ShowState::Hidden) {
        // Withdrawn as the conventions ask: unmapped, and the window manager told so.
        xcb_unmap_window(connection, window_);
        xcb_unmap_notify_event_t unmap{};
        unmap.response_type = XCB_UNMAP_NOTIFY;
        unmap.event = display_.root();
        unmap.window = window_;
        xcb_send_event(connection, 0, display_.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&unmap));
        state_ = state;
        return;
    }
    if (was == ShowState::Hidden) {
        // The window manager reads these as it takes the window in.
        std::vector<std::uint32_t> states;
        if ((info_.owner != 0 && !info_.minimizeBox) || (info_.popup && !info_.dialogFrame)) {
            states.push_back(atoms[AtomName::NetWmStateSkipTaskbar]);
        }
        if (state == ShowState::Maximized && manager) {
            states.push_back(atoms[AtomName::NetWmStateMaximizedHorz]);
            states.push_back(atoms[AtomName::NetWmStateMaximizedVert]);
        }
        display_.setProperty(window_, atoms[AtomName::NetWmState], XCB_ATOM_ATOM, states);
        constexpr std::uint32_t InputHint = 1;
        constexpr std::uint32_t StateHint = 2;
        const std::uint32_t hints[9] = {InputHint | StateHint, 1,
                                        state == ShowState::Minimized ? IconicState : NormalState};
        display_.setProperty(window_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, hints);
        setNormalHints();
        xcb_map_window(connection, window_);
        unsettledPlaceUntil_ = std::chrono::steady_clock::now() + WindowManagerPlacingTime;
        // Drawn once the server's answers to the showing are in, unless the layer's own
        // painting draws it first.
        drawWhenSettled_ = true;
        stale_ = true;
    } else if (state == ShowState::Minimized) {
        if (manager) {
            const std::uint32_t data[] = {IconicState};
            display_.messageWindowManager(window_, atoms[AtomName::WmChangeState], data);
        }
    } else if (was == ShowState::Minimized) {
        // Mapping an iconic window brings it back; the window manager then restores it.
        xcb_map_window(connection, window_);
        if (manager) {
            const std::uint32_t data[] = {FromApplication, XCB_CURRENT_TIME, 0};
            display_.messageWindowManager(window_, atoms[AtomName::NetActiveWindow], data);
        }
    }
    if (was != ShowState::Hidden &&
        (state == ShowState::Maximized || was == ShowState::Maximized)) {
        if (manager) {
            setMaximizedState(state == ShowState::Maximized);
        }
    }
    if (!manager && state == ShowState::Maximized) {
        // Nobody else maximises it: its content covers the work area from its top-left
        // corner, as a window manager's maximised window does below the title bar it draws.
        // The layer learns the place and size as a move and a resize.
        const Rect& area = display_.workArea;
        configure(Point{area.left, area.top}, Size{area.width(), area.height()});
    } else if (!manager && was == ShowState::Maximized) {
        placedAt_ = mapping_.toDesktop(topLeft(info_.content));
        placedSize_ = mapping_.toDesktop(Size{info_.content.width(), info_.content.height()});
        configure(placedAt_, placedSize_);
    }
    state_ = state;
}

void X11Window::raise() {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(display_.connection, window_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

void X11Window::focus() {
    if (display_.windowManager) {
        const std::uint32_t data[] = {FromApplication, XCB_CURRENT_TIME, 0};
        display_.messageWindowManager(window_, display_.atoms[AtomName::NetActiveWindow], data);
    }
    // Without a window manager nobody else gives the keyboard to a window; with one, a
    // window not yet taken in refuses it (an error the event loop ignores), and the manager
    // gives it the keyboard once it shows.
    if (state_ == ShowState::Normal || state_ == ShowState::Maximized) {
        xcb_set_input_focus(display_.connection, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
    }
}

void X11Window::present(const Rect& changed) {
    if (info_.source == nullptr || presenter_ == nullptr) {
        return;
    }
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    };
    if (std::any_of(presented_.begin(), presented_.end(),
                    [&](const Rect& noted) { return inside(changed, noted); })) {
        return;
    }
    std::erase_if(presented_, [&](const Rect& noted) { return inside(noted, changed); });
    constexpr std::size_t MostAreas = 16;
    if (presented_.size() == MostAreas) {
        // Many scattered areas: one around them all.
        Rect all = changed;
        for (const Rect& noted : presented_) {
            all = unionRect(all, noted);
        }
        presented_.assign(1, all);
        return;
    }
    presented_.push_back(changed);
}

void X11Window::sendPresented() {
    sending_.swap(presented_);
    for (const Rect& area : sending_) {
        send(area);
    }
    sending_.clear();
}

void X11Window::send(const Rect& changed) {
    if (info_.source == nullptr || presenter_ == nullptr) {
        return;
    }
    if (state_ == ShowState::Hidden) {
        // Nothing shows it: drawn whole when the window is shown, at its final size.
        stale_ = true;
        return;
    }
    const Size size = info_.source->contentSize();
    const Rect whole{0, 0, size.cx, size.cy};
    if (stale_) {
        // The window shows nothing of ours: all of it is owed, drawn by the layer's presents
        // that follow (a first paint presents all of it, part by part) or else once the layer
        // is idle, rather than drawn whole now and again by the paint. Each exposure noted so
        // far was reported before the requests that draw it all.
        owedArea_ = whole;
        drawingFrom_.reset();
        exposedArea_ = Rect{};
    }
    Rect area;
    std::optional<std::uint32_t> firstRequest;
    if (intersectRect(area, changed, whole)) {
        firstRequest = presenter_->present(*info_.source, area, mapping_.scale);
        owedArea_ = desktop::withoutBand(owedArea_, area);
    }
    if (stale_) {
        const auto whitening = presenter_->whitenBeyond(
            Size{size.cx * mapping_.scale, size.cy * mapping_.scale}, placedSize_);
        firstRequest = firstRequest ? firstRequest : whitening;
        stale_ = false;
    }
    if (!drawingFrom_) {
        drawingFrom_ = firstRequest;
    }
}

void X11Window::noteExposure(const Rect& pixels, std::uint32_t afterRequest) {
    // Request numbers wrap around: the nearer way round tells which came first. Whatever the
    // drawing has not reached yet is still owed.
    if (drawingFrom_ && static_cast<std::int32_t>(afterRequest - *drawingFrom_) < 0) {
        return;
    }
    exposedArea_ = unionRect(exposedArea_, pixels);
}

bool X11Window::drawOwed() {
    if (state_ == ShowState::Hidden || state_ == ShowState::Minimized || info_.source == nullptr) {
        return false;
    }
    if (stale_) {
        // Nothing of the picture is kept on the server's side: it is sent again whole.
        drawWhenSettled_ = false;
        send(Rect{0, 0, INT_MAX / 2, INT_MAX / 2});
        return true;
    }
    drawWhenSettled_ = false;
    const int scale = mapping_.scale;
    const Rect uncovered = exposedArea_;
    exposedArea_ = Rect{};
    const Rect uncoveredContent{uncovered.left / scale, uncovered.top / scale,
                                (uncovered.right + scale - 1) / scale,
                                (uncovered.bottom + scale - 1) / scale};
    const Rect owed = unionRect(owedArea_, uncovered.isEmpty() ? Rect{} : uncoveredContent);
    if (owed.isEmpty()) {
        return false;
    }
    send(owed);
    const Size size = info_.source->contentSize();
    if (uncovered.right > size.cx * scale || uncovered.bottom > size.cy * scale) {
        presenter_->whitenBeyond(Size{size.cx * scale, size.cy * scale}, placedSize_);
    }
    return true;
}

bool X11Window::answersLastConfigure(std::uint32_t eventSequence) const {
    return !lastConfigure_ || static_cast<std::int32_t>(eventSequence - *lastConfigure_) >= 0;
}

std::optional<Point> X11Window::outerPositionIfMovedByUser(Point desktopContentPosition) {
    if (desktopContentPosition == placedAt_) {
        unsettledPlaceUntil_ = {};
        return std::nullopt;
    }
    if (state_ == ShowState::Normal && std::chrono::steady_clock::now() < unsettledPlaceUntil_) {
        // A window manager may map a new window where it likes before our place reaches it;
        // the player has not moved it yet. Taking the place as the player's would keep the
        // wrong place, and save it where the game saves one.
        unsettledPlaceUntil_ = {};
        configure(placedAt_, std::nullopt);
        return std::nullopt;
    }
    placedAt_ = desktopContentPosition;
    const Point content = mapping_.toLayer(desktopContentPosition);
    return Point{content.x - (info_.content.left - info_.outer.left),
                 content.y - (info_.content.top - info_.outer.top)};
}

std::optional<Size> X11Window::contentSizeIfResizedByUser(Size desktopSize) {
    if (desktopSize == placedSize_) {
        return std::nullopt;
    }
    placedSize_ = desktopSize;
    stale_ = true;
    return mapping_.toLayer(desktopSize);
}

ShowState X11Window::stateFromWindowManager() const {
    const Atoms& atoms = display_.atoms;
    const auto wmState =
        display_.property(window_, atoms[AtomName::WmState], atoms[AtomName::WmState]);
    if (!wmState.empty() && wmState[0] == IconicState) {
        return ShowState::Minimized;
    }
    const auto states = display_.property(window_, atoms[AtomName::NetWmState], XCB_ATOM_ATOM);
    const auto has = [&](AtomName name) {
        return std::find(states.begin(), states.end(), atoms[name]) != states.end();
    };
    if (has(AtomName::NetWmStateHidden)) {
        return ShowState::Minimized;
    }
    if (has(AtomName::NetWmStateMaximizedHorz) && has(AtomName::NetWmStateMaximizedVert)) {
        return ShowState::Maximized;
    }
    return ShowState::Normal;
}

std::optional<X11Window::Geometry>
X11Window::takeSettled(std::chrono::steady_clock::time_point now) {
    if (!held_ || settling(now)) {
        return std::nullopt;
    }
    const Geometry settled = *held_;
    held_.reset();
    return settled;
}

std::optional<std::chrono::steady_clock::time_point> X11Window::settlingEnds() const {
    if (!held_) {
        return std::nullopt;
    }
    return settlingUntil_;
}

void X11Window::noteState(ShowState state) {
    constexpr std::chrono::milliseconds SettlingTime{300};
    settlingUntil_ = std::chrono::steady_clock::now() + SettlingTime;
    if (state_ == ShowState::Normal && state != ShowState::Normal) {
        normalPlace_ = placedAt_;
    }
    if (state == ShowState::Normal &&
        (state_ == ShowState::Maximized || state_ == ShowState::Minimized)) {
        if (normalPlace_) {
            placedAt_ = *normalPlace_;
        }
        restoredByDesktop_ = true;
    }
    if (state_ == ShowState::Minimized && state != ShowState::Minimized) {
        stale_ = true;
    }
    state_ = state;
}

} // namespace platform::x11
