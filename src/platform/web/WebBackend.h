// The browser backend: every top-level window drawn on one page canvas with the frame and
// title bar the page draws for it, input from the page routed to the window under the mouse
// or with the keyboard, title bars that move their windows, a hidden tab taken as a
// minimised game, and the page's clock, cursor and sound.
#pragma once

#include "platform/Backend.h"
#include "platform/web/PageHost.h"
#include "platform/web/PageWindow.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::web {

class WebBackend : public Backend {
public:
    WebBackend(PageHost& host, std::string moduleFileName);

    // Bottom to top, the shown windows included or not.
    const std::vector<NativeWindowId>& stackingOrder() const { return order_; }
    const Bitmap& screen() const { return screen_; }
    // Puts what changed since the last call on the page, and tells it whether a text field
    // has the keyboard (done before every wait).
    void flush();

    Size screenSize() const override { return screen_.size(); }
    std::int64_t nowMs() const override;
    LocalDateTime localDateTime() const override { return host_.localDateTime(); }
    std::string moduleFileName() const override { return moduleFileName_; }
    void createWindow(NativeWindowId id, const NativeWindowInfo& info) override;
    void destroyWindow(NativeWindowId id) override;
    void moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) override;
    void showWindow(NativeWindowId id, ShowState state) override;
    void setTitle(NativeWindowId id, const std::string& title) override;
    void present(NativeWindowId id, const Rect& changed) override;
    void activate(NativeWindowId id) override;
    void setCursor(const Cursor& cursor) override;
    void setCapture(NativeWindowId id) override { capture_ = id; }
    void beep(int type) override;
    std::optional<InputEvent> waitEvent(std::optional<std::int64_t> deadlineMs) override;
    std::optional<InputEvent> pollEvent() override;
    void modalLoopStarted(Window& modal) override;
    void modalLoopEnded(Window& modal) override;

private:
    PageWindow* find(NativeWindowId id);
    // The shown window whose outer rectangle holds the point, topmost first; 0 for none.
    NativeWindowId windowAt(Point screenPoint) const;
    NativeWindowId mainWindow() const;
    // Whether the window may take the mouse while a modal window is open.
    bool reachable(NativeWindowId id) const;
    void raise(NativeWindowId id);
    void repaint(const Rect& screenArea);
    void translate(const PageInput& input);
    void translateMouse(const PageInput& input);
    void moveByTitleBar(Point screenPoint);
    void translateVisibility(bool hidden);
    void translateResize();
    void keepDialogsOnPage();
    // With onlyWhenTooLarge, a window is left where it is unless it is made smaller.
    void keepOnPage(NativeWindowId id, bool onlyWhenTooLarge);
    void reportTextField();
    void push(InputEvent event);

    PageHost& host_;
    std::string moduleFileName_;
    Bitmap screen_;
    Rect dirty_;
    std::map<NativeWindowId, PageWindow> windows_;
    std::vector<NativeWindowId> order_;
    std::vector<NativeWindowId> modalStack_;
    std::deque<InputEvent> pending_;
    std::set<std::string> definedCursors_;
    NativeWindowId capture_ = 0;
    NativeWindowId pressed_ = 0; // the window a held button went down in

    struct TitleDrag {
        NativeWindowId window = 0;
        Point grab;       // the pointer when the button went down
        Point startOuter; // the window's outer corner then
    };
    std::optional<TitleDrag> titleDrag_;
    // Set while the tab is hidden and the game minimised for it: whether it was maximised.
    std::optional<bool> minimisedForHiddenPage_;
    bool tablePresented_ = false; // the main window's whole content, once
    bool tablePaintReported_ = false;
    std::optional<Rect> textField_; // as the page was last told
};

} // namespace platform::web
