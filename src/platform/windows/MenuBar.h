// The menu bar of a top-level window: drawn into the window's menu-bar strip, its popups into
// overlays, worked with the mouse (press, drag, release; click to open, click outside to
// close) and the keyboard (Alt or F10, arrows, Enter, Escape, mnemonics, Alt+Space for the
// system menu). Choosing an enabled item sends WM_COMMAND (WM_SYSCOMMAND for the system menu).
#pragma once

#include "platform/windows/Menu.h"
#include "platform/windows/MenuTracker.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

class MenuBar : public MenuTracker {
public:
    MenuBar(Window& window, Menu menu);

    Menu& menu() { return menu_; }
    const Menu& menu() const { return menu_; }

    void paintBar(Bitmap& strip) override;
    int barHeight(int width) const override;
    bool isTracking() const override { return mode_ != Mode::Idle; }
    void mouseEvent(MouseAction action, Point contentPosition) override;
    bool keyEvent(int virtualKey, Modifiers modifiers, bool down) override;
    void cancel() override;

    // For tests and snapshots: the title selected (-1 for none) and the open popups.
    int selectedTitle() const { return title_; }
    int openPopupCount() const { return static_cast<int>(popups_.size()); }
    // The item selected in the deepest open popup (-1 for none).
    int selectedItem() const { return popups_.empty() ? -1 : popups_.back().selected; }
    // Where title `index` lies in content coordinates.
    Rect titleRect(int index) const;
    // Where item `index` of open popup `level` (0 the first) lies in content coordinates.
    Rect popupItemRect(int level, int index) const;

private:
    enum class Mode { Idle, BarSelected, Open };

    struct OpenPopup {
        const std::vector<MenuItem>* items = nullptr;
        int selected = -1;
        Point position; // content coordinates
        Size size;
        bool system = false;
    };

    // The first item from `from` on, going by `step` and wrapping round, that is not a
    // separator; -1 when there is none.
    static int firstSelectable(const std::vector<MenuItem>& items, int from, int step);
    void openTitle(int index, bool selectFirst);
    void openSystemMenu();
    void openSubmenu(bool selectFirst);
    void closeFrom(int level);
    void choose(int level, int index);
    void moveSelection(int step);
    void moveTitle(int step);
    int titleAt(Point p) const;
    // The popup level and item under p, or level -1.
    std::pair<int, int> itemAt(Point p) const;
    bool handleKeyWhileTracking(int virtualKey, Modifiers modifiers);
    bool chooseByMnemonic(char letter);
    void refresh();

    Window& window_;
    Menu menu_;
    Mode mode_ = Mode::Idle;
    int title_ = -1;
    std::vector<OpenPopup> popups_;
    std::vector<MenuItem> systemItems_; // the system menu as it was when it opened
    int shownLayers_ = 0;
    bool buttonDown_ = false;
    bool altAlone_ = false; // Alt is down and no other key came since
};

// The window's menu (Window::menuTracker() made by the menu code); fails loudly when the
// window has none.
Menu& windowMenu(Window& window);
MenuBar& windowMenuBar(Window& window);

// Makes windows whose class names a menu get a MenuBar from the program's resource script;
// changes of check marks and greying by the program are logged as `menu ID STATE`.
// Tests may hand in their own way of finding a menu template by name.
using MenuTemplateFinder = std::function<const MenuTemplate&(std::string_view name)>;
void installMenuBar(MenuTemplateFinder find = nullptr);

} // namespace platform
