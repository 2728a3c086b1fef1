// The menu bar's state, drawing and input.
#include "platform/windows/MenuBar.h"

#include "platform/Application.h"
#include "platform/EventLog.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/resources/ProgramScript.h"
#include "platform/windows/SystemMenu.h"
#include "platform/windows/Window.h"

#include <cctype>
#include <stdexcept>

namespace platform {

// The bar keeps a reference to its window and owns its Menu, so the window must outlive the bar.
MenuBar::MenuBar(Window& window, Menu menu) : window_(window), menu_(std::move(menu)) {}

int MenuBar::barHeight(int width) const {
    // The height comes from the classic layout for the given client width, so a bar whose titles
    // wrap grows by whole lines.
    return classic::menuBarHeight(Font::system(), menu_.items(), width, MenuBarHeight);
}

Rect MenuBar::titleRect(int index) const {
    // Title places are worked out again on each call from the current client width, so they follow
    // resizes; an index out of range gives an empty Rect.
    const auto rects = classic::menuBarItemRects(Font::system(), menu_.items(),
                                                 window_.clientRect().width(), MenuBarHeight);
    if (index < 0 || index >= static_cast<int>(rects.size())) {
        return Rect{};
    }
    return rects[index];
}

Rect MenuBar::popupItemRect(int level, int index) const {
    if (level < 0 || level >= static_cast<int>(popups_.size())) {
        return Rect{};
    }
    const OpenPopup& popup = popups_[level];
    // Item places come relative to the popup's own corner and are shifted by its position into
    // content coordinates below.
    const auto rects = classic::popupItemRects(Font::system(), *popup.items);
    if (index < 0 || index >= static_cast<int>(rects.size())) {
        return Rect{};
    }
    Rect place = rects[index];
    offsetRect(place, popup.position.x, popup.position.y);
    return place;
}

void MenuBar::paintBar(Bitmap& strip) {
    if (strip.isEmpty()) {
        return;
    }
    DeviceContext dc(strip);
    // While Idle no title is highlighted (-1); in BarSelected and Open the title in title_ is
    // drawn selected.
    classic::drawMenuBar(dc, strip.bounds(), menu_.items(), mode_ == Mode::Idle ? -1 : title_,
                         MenuBarHeight);
}

void MenuBar::refresh() {
    if (!window_.isCreated()) {
        return;
    }
    Bitmap& strip = window_.menuBarStrip();
    paintBar(strip);
    window_.presentContent(strip.bounds());
    // Overlay layers start at 1 and go one per open popup, shallowest first, so a submenu lies
    // above its parent.
    int layer = 1;
    for (const OpenPopup& popup : popups_) {
        Bitmap picture(popup.size.cx, popup.size.cy, classic::MenuFace);
        DeviceContext dc(picture);
        classic::drawPopupMenu(dc, *popup.items, popup.selected);
        window_.setOverlay(layer++, std::move(picture), popup.position);
    }
    // Layers still showing a popup that has since closed are cleared with an empty bitmap; e.g. 3
    // shown last time and 1 open now empties layers 2 and 3, and shownLayers_ becomes 1.
    for (; layer <= shownLayers_; ++layer) {
        window_.setOverlay(layer, Bitmap(), Point{});
    }
    shownLayers_ = static_cast<int>(popups_.size());
}

namespace {

// Keeps a popup inside the window's content, as far as it fits.
Point clampToContent(Point at, Size size, Size content) {
    // E.g. content 640 wide, popup 200 wide at x 500: 700 > 640, so x becomes 440; a popup wider
    // than the content goes to x 0, keeping its left edge visible.
    if (at.x + size.cx > content.cx) {
        at.x = std::max(0, content.cx - size.cx);
    }
    if (at.y + size.cy > content.cy) {
        at.y = std::max(0, content.cy - size.cy);
    }
    return at;
}

Size contentSize(Window& window) {
    const Rect client = window.clientRect();
    // Content coordinates start at the top of the menu-bar strip, so the content's height adds the
    // bar to the client height.
    return Size{client.width(), client.height() + window.menuBarHeight()};
}

} // namespace

int MenuBar::firstSelectable(const std::vector<MenuItem>& items, int from, int step) {
    const int count = static_cast<int>(items.size());
    // Only separators are skipped; greyed items can still be selected. With no items the loop
    // never runs, so the modulo by zero is never reached and the answer is -1.
    for (int tries = 0, i = from; tries < count; ++tries) {
        // Wraps any start, negative too, into range; e.g. 4 items, from -1: ((-1 % 4) + 4) % 4 =
        // 3, the last item.
        i = ((i % count) + count) % count;
        if (!items[i].separator) {
            return i;
        }
        i += step;
    }
    return -1;
}

void MenuBar::openTitle(int index, bool selectFirst) {
    // Opening a title first drops any open chain, the system menu included.
    popups_.clear();
    title_ = index;
    mode_ = Mode::Open;
    const MenuItem& title = menu_.items()[index];
    // A plain, greyed or empty title is still shown selected in Open mode, but without a popup.
    if (title.isPopup && !title.grayed && !title.children.empty()) {
        OpenPopup popup;
        popup.items = &title.children;
        popup.size = classic::popupMenuSize(Font::system(), title.children);
        // Below the title's own line, which is not the bar's last when the bar wraps.
        const Rect place = titleRect(index);
        popup.position =
            clampToContent(Point{place.left, place.bottom + 1}, popup.size, contentSize(window_));
        // The keyboard opens with the first non-separator selected; the mouse opens with none.
        popup.selected = selectFirst ? firstSelectable(title.children, 0, 1) : -1;
        popups_.push_back(popup);
    }
    refresh();
}

void MenuBar::openSystemMenu() {
    // The popups are cleared before systemItems_ is replaced, because an open system popup points
    // into that vector.
    popups_.clear();
    title_ = -1;
    mode_ = Mode::Open;
    // A copy: the program may change or revert its system menu while this one is open.
    systemItems_ = shownSystemMenu(window_).items();
    // What the window's state makes pointless is greyed; moving and sizing from the keyboard
    // are not offered at all.
    for (MenuItem& item : systemItems_) {
        switch (item.id) {
        case SC_MOVE:
        case SC_SIZE:
            item.grayed = true;
            break;
        case SC_RESTORE:
            // Restore is offered only when the window is minimized or maximized.
            item.grayed = !window_.isMinimized() && !window_.isMaximized();
            break;
        case SC_MINIMIZE:
            item.grayed = window_.isMinimized();
            break;
        case SC_MAXIMIZE:
            item.grayed = window_.isMaximized();
            break;
        default:
            break;
        }
    }
    OpenPopup popup;
    popup.items = &systemItems_;
    popup.size = classic::popupMenuSize(Font::system(), systemItems_);
    // The system menu stands at the content's top-left corner, not clamped.
    popup.position = Point{0, 0};
    popup.selected = firstSelectable(systemItems_, 0, 1);
    // This flag makes choose post WM_SYSCOMMAND instead of WM_COMMAND; submenus inherit it below.
    popup.system = true;
    popups_.push_back(popup);
    refresh();
}

void MenuBar::openSubmenu(bool selectFirst) {
    // Callers ensure that at least one popup is open.
    OpenPopup& parent = popups_.back();
    if (parent.selected < 0) {
        return;
    }
    const MenuItem& item = (*parent.items)[parent.selected];
    if (!item.isPopup || item.grayed || item.children.empty()) {
        return;
    }
    const Rect from = popupItemRect(static_cast<int>(popups_.size()) - 1, parent.selected);
    OpenPopup popup;
    popup.items = &item.children;
    popup.size = classic::popupMenuSize(Font::system(), item.children);
    // The submenu opens beside the selected item, overlapping it by 4 pixels and 1 pixel higher,
    // then is clamped into the content.
    popup.position =
        clampToContent(Point{from.right - 4, from.top - 1}, popup.size, contentSize(window_));
    popup.selected = selectFirst ? firstSelectable(item.children, 0, 1) : -1;
    popup.system = parent.system;
    popups_.push_back(popup);
    refresh();
}

void MenuBar::closeFrom(int level) {
    // Keeps levels 0 to level - 1; it does not redraw, so callers refresh afterwards.
    if (level < static_cast<int>(popups_.size())) {
        popups_.resize(level);
    }
}

void MenuBar::cancel() {
    // Nothing to close, so nothing to redraw.
    if (mode_ == Mode::Idle && popups_.empty()) {
        return;
    }
    popups_.clear();
    mode_ = Mode::Idle;
    title_ = -1;
    buttonDown_ = false;
    altAlone_ = false;
    refresh();
}

void MenuBar::choose(int level, int index) {
    const OpenPopup& popup = popups_[level];
    const MenuItem& item = (*popup.items)[index];
    if (item.separator || item.grayed) {
        return; // a greyed item does nothing at all
    }
    if (item.isPopup) {
        closeFrom(level + 1);
        popups_[level].selected = index;
        openSubmenu(true);
        return;
    }
    // Copied out first because cancel() clears popups_, which `popup` and `item` refer into.
    const bool system = popup.system;
    const int id = item.id;
    cancel();
    Application& application = Application::current();
    if (system) {
        // The command is posted, not handled at once, so it arrives after the menu has closed;
        // WM_COMMAND carries the id in the low word of wParam and 0 in the high word.
        application.postMessage(window_, WM_SYSCOMMAND, static_cast<std::uintptr_t>(id));
    } else {
        application.postMessage(window_, WM_COMMAND,
                                static_cast<std::uintptr_t>(makeLParam(id, 0)));
    }
}

int MenuBar::titleAt(Point p) const {
    // Only points within the strip's rows can hit a title.
    if (p.y < 0 || p.y >= window_.menuBarHeight()) {
        return -1;
    }
    for (int i = 0; i < static_cast<int>(menu_.items().size()); ++i) {
        if (titleRect(i).contains(p)) {
            return i;
        }
    }
    return -1;
}

std::pair<int, int> MenuBar::itemAt(Point p) const {
    // Searched deepest first, so where a submenu overlaps its parent the submenu wins.
    for (int level = static_cast<int>(popups_.size()) - 1; level >= 0; --level) {
        const OpenPopup& popup = popups_[level];
        // The shadow along the right and bottom edges does not count as part of the popup.
        const Rect frame{popup.position.x, popup.position.y,
                         popup.position.x + popup.size.cx - classic::PopupShadow,
                         popup.position.y + popup.size.cy - classic::PopupShadow};
        if (!frame.contains(p)) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(popup.items->size()); ++i) {
            if (popupItemRect(level, i).contains(p)) {
                return {level, i};
            }
        }
        // Inside a popup's frame but on no item, e.g. its border.
        return {level, -1};
    }
    return {-1, -1};
}

void MenuBar::mouseEvent(MouseAction action, Point p) {
    const int title = titleAt(p);
    const auto [level, index] = itemAt(p);
    switch (action) {
    case MouseAction::LeftDown:
        if (title >= 0) {
            if (mode_ == Mode::Open && title == title_ && !popups_.empty()) {
                cancel(); // a click on the open title closes it
                return;
            }
            buttonDown_ = true;
            openTitle(title, false);
        } else if (level >= 0) {
            buttonDown_ = true;
            // A press in a popup closes the deeper ones and selects what is under the pointer,
            // possibly -1.
            closeFrom(level + 1);
            popups_[level].selected = index;
            refresh();
        } else if (isTracking()) {
            cancel();
        }
        return;
    case MouseAction::Move:
        if (mode_ != Mode::Open) {
            return;
        }
        // Moving onto another title switches to it only while the button is held or a popup is
        // open.
        if (title >= 0 && title != title_ && (buttonDown_ || !popups_.empty())) {
            openTitle(title, false);
        } else if (level >= 0 && index >= 0) {
            // Also reacts when the pointer comes back to an item whose submenu is open deeper; the
            // extra refresh covers plain items, for which openSubmenu does nothing.
            if (popups_[level].selected != index || level + 1 < openPopupCount()) {
                closeFrom(level + 1);
                popups_[level].selected = index;
                openSubmenu(false);
                refresh();
            }
        } else if (level < 0 && !popups_.empty() && popups_.back().selected >= 0) {
            popups_.back().selected = -1;
            refresh();
        }
        return;
    case MouseAction::LeftUp: {
        const bool wasDown = buttonDown_;
        buttonDown_ = false;
        if (level >= 0 && index >= 0) {
            choose(level, index);
        } else if (title >= 0 || level >= 0) {
            // Released on a title or a popup's frame: the menu stays open for clicking.
        } else if (wasDown && isTracking()) {
            cancel();
        }
        return;
    }
    case MouseAction::RightDown:
    case MouseAction::RightUp:
        // A right button on neither a title nor a popup ends tracking.
        if (isTracking() && title < 0 && level < 0) {
            cancel();
        }
        return;
    }
}

MenuBar& windowMenuBar(Window& window) {
    // The bar belongs to the top-level window, so a child window finds it there; a tracker that is
    // not a MenuBar fails the cast and throws.
    auto* bar = dynamic_cast<MenuBar*>(window.topLevel().menuTracker());
    if (!bar) {
        throw std::runtime_error("window \"" + window.text() + "\" has no menu bar");
    }
    return *bar;
}

Menu& windowMenu(Window& window) {
    return windowMenuBar(window).menu();
}

void installMenuBar(MenuTemplateFinder find) {
    // Without a finder, menus are looked up by name with findMenuTemplate.
    if (!find) {
        find = [](std::string_view name) -> const MenuTemplate& { return findMenuTemplate(name); };
    }
    setMenuBarFactory([find](Window& window, const std::string& menuName) {
        auto bar = std::make_unique<MenuBar>(window, Menu(find(menuName)));
        // Each bar logs the program's own state changes as "menu ID STATE".
        bar->menu().setStateListener([](int id, MenuItemState state) {
            logEvent("menu " + std::to_string(id) + " " + std::string(menuItemStateName(state)));
        });
        return std::unique_ptr<MenuTracker>(std::move(bar));
    });
}

} // namespace platform
