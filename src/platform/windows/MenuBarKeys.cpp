// The menu bar's keyboard: Alt and F10 to select it, arrows, Enter, Escape and mnemonics.
#include "platform/windows/MenuBar.h"
#include "platform/windows/Window.h"

#include <cctype>

namespace platform {

void MenuBar::moveSelection(int step) {
    OpenPopup& popup = popups_.back();
    // With nothing selected, down starts at 0 and up at -1, which wraps to the last item; e.g. 5
    // items, 4 selected, down: 5 wraps to 0.
    const int start = popup.selected < 0 ? (step > 0 ? 0 : -1) : popup.selected + step;
    popup.selected = firstSelectable(*popup.items, start, step);
    refresh();
}

void MenuBar::moveTitle(int step) {
    const int count = static_cast<int>(menu_.items().size());
    if (count == 0) {
        return;
    }
    // E.g. 3 titles, title_ 0, step -1: (-1 % 3 + 3) % 3 = 2, the last title; with no title
    // selected it starts at 0 whatever the step.
    const int next = ((title_ < 0 ? 0 : title_ + step) % count + count) % count;
    // With a popup open, moving reopens the next title with its first item selected; with only the
    // bar selected, the highlight alone moves.
    if (mode_ == Mode::Open) {
        openTitle(next, true);
    } else {
        title_ = next;
        refresh();
    }
}

bool MenuBar::chooseByMnemonic(char letter) {
    // mnemonic() gives upper case, so the key is upper-cased to match.
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // With a popup open, only the deepest popup is searched; a greyed match still counts as used,
    // though choose does nothing with it.
    if (!popups_.empty()) {
        const OpenPopup& popup = popups_.back();
        for (int i = 0; i < static_cast<int>(popup.items->size()); ++i) {
            if ((*popup.items)[i].mnemonic() == wanted) {
                choose(static_cast<int>(popups_.size()) - 1, i);
                return true;
            }
        }
        return false;
    }
    for (int i = 0; i < static_cast<int>(menu_.items().size()); ++i) {
        if (menu_.items()[i].mnemonic() == wanted) {
            openTitle(i, true);
            return true;
        }
    }
    return false;
}

bool MenuBar::handleKeyWhileTracking(int key, Modifiers) {
    const bool open = !popups_.empty();
    const bool inSubmenu = popups_.size() > 1;
    switch (key) {
    case VK_ESCAPE:
        // Escape steps back one level: out of a submenu, then from a title's popup to the bare
        // bar, and otherwise out of the menu.
        if (inSubmenu) {
            closeFrom(static_cast<int>(popups_.size()) - 1);
            refresh();
        } else if (open && !popups_.front().system) {
            popups_.clear();
            mode_ = Mode::BarSelected;
            refresh();
        } else {
            cancel();
        }
        return true;
    case VK_LEFT:
        if (inSubmenu) {
            closeFrom(static_cast<int>(popups_.size()) - 1);
            refresh();
        } else if (title_ >= 0) {
            moveTitle(-1);
        }
        return true;
    case VK_RIGHT: {
        if (open) {
            const OpenPopup& top = popups_.back();
            // Right opens the selected item's submenu when there is one, otherwise goes to the
            // next title.
            if (top.selected >= 0 && (*top.items)[top.selected].isPopup) {
                openSubmenu(true);
                return true;
            }
        }
        if (title_ >= 0) {
            moveTitle(1);
        }
        return true;
    }
    case VK_DOWN:
    case VK_UP:
        if (open) {
            moveSelection(key == VK_DOWN ? 1 : -1);
        } else if (title_ >= 0) {
            openTitle(title_, true);
            if (key == VK_UP && !popups_.empty()) {
                // Up opens the title with its last non-separator selected instead of its first.
                popups_.back().selected = firstSelectable(*popups_.back().items, -1, -1);
                refresh();
            }
        }
        return true;
    case VK_RETURN:
        if (open && popups_.back().selected >= 0) {
            choose(static_cast<int>(popups_.size()) - 1, popups_.back().selected);
        } else if (!open && title_ >= 0) {
            openTitle(title_, true);
        }
        return true;
    case VK_MENU:
    case VK_F10:
        // Alt or F10 pressed while tracking leaves the menu.
        cancel();
        return true;
    default:
        if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
            chooseByMnemonic(static_cast<char>(key));
        }
        return true; // while a menu is selected, no key reaches the window
    }
}

bool MenuBar::keyEvent(int key, Modifiers modifiers, bool down) {
    if (key == VK_MENU) {
        if (down) {
            // Alt down only arms the alone check; it is used only while tracking.
            altAlone_ = true;
            return isTracking();
        }
        // Alt pressed and released alone selects the bar, or leaves it.
        if (altAlone_) {
            altAlone_ = false;
            if (isTracking()) {
                cancel();
            } else if (!menu_.items().empty()) {
                mode_ = Mode::BarSelected;
                title_ = 0;
                refresh();
            }
            return true;
        }
        return isTracking();
    }
    // Any other key, even only its release, means Alt was not pressed alone: an accelerator
    // such as Alt+Backspace reaches us only by the release of its key.
    altAlone_ = false;
    if (!down) {
        // Releases of other keys are swallowed only while tracking.
        return isTracking();
    }
    if (isTracking()) {
        return handleKeyWhileTracking(key, modifiers);
    }
    // F10 with Alt is not the bar key; with an empty bar the key goes on unused.
    if (key == VK_F10 && !modifiers.alt) {
        if (menu_.items().empty()) {
            return false;
        }
        mode_ = Mode::BarSelected;
        title_ = 0;
        refresh();
        return true;
    }
    if (modifiers.alt && key == VK_SPACE) {
        openSystemMenu();
        return true;
    }
    if (modifiers.alt && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) {
        // An Alt+letter that matches no title returns false, so it goes on to the focus window.
        return chooseByMnemonic(static_cast<char>(key));
    }
    return false;
}

} // namespace platform
