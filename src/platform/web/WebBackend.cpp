// The browser backend's windows on the page, their drawing onto the one canvas, and the wait.
#include "platform/web/WebBackend.h"

#include "platform/Application.h"
#include "platform/drawing/Color.h"
#include "platform/resources/Resources.h"
#include "platform/windows/EditControl.h"
#include "platform/windows/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::web {

namespace {

// The page around the windows, the era's desktop.
constexpr Color DesktopColor = colors::DarkCyan;

// Standard base64 with '=' padding. Missing bytes stay zero in group. For example, the two bytes
// 0x4D 0x61 give "TWE=".
std::string base64(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (left > 1) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        if (left > 2) {
            group |= bytes[i + 2];
        }
        text += Digits[(group >> 18) & 63];
        text += Digits[(group >> 12) & 63];
        text += left > 1 ? Digits[(group >> 6) & 63] : '=';
        text += left > 2 ? Digits[group & 63] : '=';
    }
    return text;
}

// Copies a window's content pieces onto the screen, inside one screen area.
class ScreenTarget : public ContentTarget {
public:
    // origin is where the source's (0, 0) lands on the screen; clip is the only screen area
    // written.
    ScreenTarget(Bitmap& screen, Point contentOrigin, const Rect& clip)
        : screen_(screen), origin_(contentOrigin), clip_(clip) {}

    void copy(const Bitmap& source, const Rect& from, Point at) override {
        const Rect wanted{origin_.x + at.x, origin_.y + at.y, origin_.x + at.x + from.width(),
                          origin_.y + at.y + from.height()};
        Rect part;
        if (!intersectRect(part, wanted, clip_)) {
            return;
        }
        // The source start moves by as much as the clip cut from the left and top. For example,
        // wanted.left 50 with clip left 60 gives sourceX = from.left + 10.
        const int sourceX = from.left + part.left - wanted.left;
        const int sourceY = from.top + part.top - wanted.top;
        // A piece reaching outside the source bitmap is skipped whole, not copied in part.
        if (sourceX < 0 || sourceY < 0 || sourceX + part.width() > source.width() ||
            sourceY + part.height() > source.height()) {
            return;
        }
        for (int y = part.top; y < part.bottom; ++y) {
            const auto in = source.row(sourceY + y - part.top)
                                .subspan(static_cast<std::size_t>(sourceX),
                                         static_cast<std::size_t>(part.width()));
            std::copy(in.begin(), in.end(),
                      screen_.row(y).begin() + static_cast<std::ptrdiff_t>(part.left));
        }
    }

private:
    Bitmap& screen_;
    Point origin_;
    Rect clip_;
};

} // namespace

// The screen starts in the desktop colour, and all of it is dirty, so the first flush paints
// everything.
WebBackend::WebBackend(PageHost& host, std::string moduleFileName)
    : host_(host), moduleFileName_(std::move(moduleFileName)),
      screen_(host.screenSize().cx, host.screenSize().cy, DesktopColor), dirty_(screen_.bounds()) {}

std::int64_t WebBackend::nowMs() const {
    // Rounded down to whole milliseconds.
    return static_cast<std::int64_t>(std::floor(host_.nowMs()));
}

PageWindow* WebBackend::find(NativeWindowId id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

void WebBackend::createWindow(NativeWindowId id, const NativeWindowInfo& info) {
    // A new window goes to the top of the order but stays hidden until showWindow, since
    // PageWindow starts Hidden.
    windows_.insert_or_assign(id, PageWindow(info));
    order_.push_back(id);
    if (id == mainWindow()) {
        host_.setTitle(info.title);
    }
}

void WebBackend::destroyWindow(NativeWindowId id) {
    PageWindow* window = find(id);
    if (window == nullptr) {
        return;
    }
    // The rectangle and visibility are read before erase, which invalidates the window pointer.
    const Rect outer = window->info().outer;
    const bool shown = window->isShown();
    windows_.erase(id);
    std::erase(order_, id);
    // The id is dropped from every list and from capture, press and drag, so no later event
    // targets a window that is gone.
    std::erase(modalStack_, id);
    if (capture_ == id) {
        capture_ = 0;
    }
    if (pressed_ == id) {
        pressed_ = 0;
    }
    if (titleDrag_ && titleDrag_->window == id) {
        titleDrag_.reset();
    }
    // A hidden window left no pixels, so nothing needs repainting.
    if (shown) {
        repaint(outer);
    }
}

void WebBackend::moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) {
    PageWindow* window = find(id);
    if (window == nullptr) {
        return;
    }
    const Rect before = window->info().outer;
    window->place(outer, content);
    if (window->isShown()) {
        // The union covers both the uncovered old place and the new one.
        repaint(unionRect(before, outer));
    }
}

void WebBackend::showWindow(NativeWindowId id, ShowState state) {
    PageWindow* window = find(id);
    if (window == nullptr || window->state() == state) {
        return;
    }
    // The whole outer rectangle is repainted before keepOnPage runs.
    window->setState(state);
    repaint(window->info().outer);
    keepOnPage(id, true);
}

void WebBackend::setTitle(NativeWindowId id, const std::string& title) {
    PageWindow* window = find(id);
    if (window == nullptr) {
        return;
    }
    window->setTitle(title);
    if (id == mainWindow()) {
        host_.setTitle(title);
    }
    if (window->isShown()) {
        repaint(window->captionBar());
    }
}

void WebBackend::present(NativeWindowId id, const Rect& changed) {
    PageWindow* window = find(id);
    if (window == nullptr || !window->isShown()) {
        return;
    }
    // The client area whole (below the menu strip) is the table painted.
    const int menuBar = window->info().source ? window->info().source->menuBarHeight() : 0;
    // For example, with content 640x480 and a 20-pixel menu bar, changed {0, 20, 640, 480} counts.
    if (!tablePresented_ && id == mainWindow() && changed.left <= 0 && changed.top <= menuBar &&
        changed.right >= window->info().content.width() &&
        changed.bottom >= window->info().content.height()) {
        tablePresented_ = true;
    }
    Rect onScreen = changed;
    // Moves from content coordinates to the screen by the content's origin.
    offsetRect(onScreen, window->info().content.left, window->info().content.top);
    repaint(onScreen);
}

void WebBackend::activate(NativeWindowId id) {
    raise(id);
}

void WebBackend::raise(NativeWindowId id) {
    // Does nothing for an unknown id or a window already on top.
    if (find(id) == nullptr || (!order_.empty() && order_.back() == id)) {
        return;
    }
    // The window goes to the top with the windows it owns above it, in their order.
    std::vector<NativeWindowId> lifted{id};
    // lifted grows while it is walked, so windows owned by owned windows are found too, breadth
    // first. The duplicate check keeps an owner cycle from looping.
    for (std::size_t i = 0; i < lifted.size(); ++i) {
        for (NativeWindowId other : order_) {
            const PageWindow* window = find(other);
            if (window->info().owner == lifted[i] &&
                std::find(lifted.begin(), lifted.end(), other) == lifted.end()) {
                lifted.push_back(other);
            }
        }
    }
    // The order is split in two: windows not lifted stay below, and lifted windows go above in the
    // relative order they already had. For example, raising A in order A, B, C when A owns C gives
    // B, A, C.
    std::vector<NativeWindowId> order;
    for (NativeWindowId other : order_) {
        if (std::find(lifted.begin(), lifted.end(), other) == lifted.end()) {
            order.push_back(other);
        }
    }
    for (NativeWindowId other : order_) {
        if (std::find(lifted.begin(), lifted.end(), other) != lifted.end()) {
            order.push_back(other);
        }
    }
    order_ = std::move(order);
    // Only the raised window's own rectangle is repainted.
    repaint(find(id)->info().outer);
}

// Rebuilds the area from scratch: desktop colour first, then every shown window from bottom to
// top, so later windows cover earlier ones.
void WebBackend::repaint(const Rect& screenArea) {
    Rect area;
    if (!intersectRect(area, screenArea, screen_.bounds())) {
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        auto row = screen_.row(y).subspan(static_cast<std::size_t>(area.left),
                                          static_cast<std::size_t>(area.width()));
        std::fill(row.begin(), row.end(), DesktopColor);
    }
    for (NativeWindowId id : order_) {
        const PageWindow& window = *find(id);
        Rect part;
        if (!window.isShown() || !intersectRect(part, area, window.info().outer)) {
            continue;
        }
        const Rect& outer = window.info().outer;
        ScreenTarget target(screen_, {outer.left, outer.top}, part);
        // The chrome is copied clipped to part; the content is then composed over its unpainted
        // middle.
        target.copy(window.chrome(), window.chrome().bounds(), {0, 0});
        const Rect& content = window.info().content;
        Rect inContent;
        if (window.info().source != nullptr && intersectRect(inContent, part, content)) {
            // composeArea takes content-relative coordinates; contentTarget maps them back through
            // the content's origin.
            offsetRect(inContent, -content.left, -content.top);
            ScreenTarget contentTarget(screen_, {content.left, content.top}, part);
            window.info().source->composeArea(contentTarget, inContent);
        }
    }
    // The dirty area grows to the bounding box of all repaints and goes to the page at the next
    // flush.
    dirty_ = unionRect(dirty_, area);
}

void WebBackend::flush() {
    // The text field is checked on every flush, even when nothing is dirty.
    reportTextField();
    if (dirty_.isEmpty()) {
        return;
    }
    host_.paint(screen_, dirty_);
    dirty_ = {};
    // The host hears of the first table only once, after the paint that follows its presentation.
    if (tablePresented_ && !tablePaintReported_) {
        tablePaintReported_ = true;
        host_.firstTablePainted();
    }
}

void WebBackend::reportTextField() {
    std::optional<Rect> field;
    const Application* application = Application::currentOrNull();
    // Only a visible edit control with the keyboard counts as a text field.
    if (Window* focus = application ? application->keyboardFocus() : nullptr;
        dynamic_cast<EditControl*>(focus) != nullptr && focus->isVisible()) {
        field = focus->windowRect();
    }
    // The host is told only when the field changes.
    if (field != textField_) {
        textField_ = field;
        host_.setTextField(field);
    }
}

void WebBackend::setCursor(const Cursor& cursor) {
    // The system cursors map to CSS cursor names.
    if (cursor.isSystemArrow()) {
        host_.setCursor("default");
        return;
    }
    if (cursor.isSystemCross()) {
        host_.setCursor("crosshair");
        return;
    }
    if (cursor.isSystemWait()) {
        host_.setCursor("wait");
        return;
    }
    const std::string& resource = cursor.name(); // resources are found whatever the case
    // Each cursor name is defined once, by sending its resource file as base64.
    if (!definedCursors_.contains(cursor.name()) && cursor.image() != nullptr &&
        hasResource(ResourceKind::Cursor, resource)) {
        host_.defineCursor(cursor.name(), base64(findResource(ResourceKind::Cursor, resource)),
                           cursor.image()->hotSpot);
        definedCursors_.insert(cursor.name());
    }
    // A cursor that could not be defined falls back to "default".
    host_.setCursor(definedCursors_.contains(cursor.name()) ? cursor.name() : "default");
}

void WebBackend::beep(int) {
    host_.beep();
}

void WebBackend::modalLoopStarted(Window& modal) {
    modalStack_.push_back(modal.handle());
    raise(modal.handle());
}

void WebBackend::modalLoopEnded(Window& modal) {
    // Removes the last entry for this window, so a nested loop on the same window leaves the
    // earlier entry in place.
    auto it = std::find(modalStack_.rbegin(), modalStack_.rend(), modal.handle());
    if (it != modalStack_.rend()) {
        modalStack_.erase(std::next(it).base());
    }
}

std::optional<InputEvent> WebBackend::pollEvent() {
    // Everything the page has is taken at once, so that a burst of moves counts once.
    while (std::optional<PageInput> input = host_.nextInput()) {
        translate(*input);
    }
    if (pending_.empty()) {
        return std::nullopt;
    }
    InputEvent next = std::move(pending_.front());
    pending_.pop_front();
    return next;
}

std::optional<InputEvent> WebBackend::waitEvent(std::optional<std::int64_t> deadlineMs) {
    for (;;) {
        if (std::optional<InputEvent> event = pollEvent()) {
            return event;
        }
        // The deadline is checked after polling, so an event already waiting at the deadline is
        // still returned.
        const std::int64_t now = nowMs();
        if (deadlineMs && now >= *deadlineMs) {
            return std::nullopt;
        }
        // Flushes before sleeping, so the page shows the latest drawing while the program waits
        // for the remaining time.
        flush();
        host_.waitForInput(deadlineMs
                               ? std::optional<double>(static_cast<double>(*deadlineMs - now))
                               : std::nullopt);
    }
}

} // namespace platform::web
