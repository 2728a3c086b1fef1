// The help viewer: the program's help file shown at its contents in a scrollable top-level
// window titled "Merovantile Solitaire Help", opened and closed through winHelp.
#pragma once

#include "platform/HelpText.h"
#include "platform/Window.h"

#include <string>

namespace platform {

enum class HelpCommand { Index, Quit };

// Index opens the viewer (or brings it back) at the contents of the file at path; Quit closes
// it. Logs `help index` or `help quit`.
void winHelp(Window& owner, const std::string& path, HelpCommand command);

// The viewer now open, or nullptr.
class HelpViewer;
HelpViewer* openHelpViewer();

inline constexpr int HelpScrollBarWidth = 16;
inline constexpr int HelpLinesPerWheelNotch = 3;

class HelpViewer : public Window {
public:
    HelpViewer(Window* owner, std::string path);

    // Reads the file again and shows its contents from the top.
    void load();
    int scrollPosition() const { return scroll_; }
    int maximumScroll() const;
    void scrollTo(int y);
    const HelpPage& page() const { return page_; }
    // The area the text is drawn in (client coordinates), left of the scroll bar.
    Rect textArea() const;

    void onPaint(DeviceContext& dc, const Rect& update) override;
    void onSize(SizeType type, Size size) override;
    void onKeyDown(int virtualKey, Modifiers modifiers) override;
    void onLeftButtonDown(Point p) override;
    void onMouseMove(Point p) override;
    void onLeftButtonUp(Point p) override;
    bool onMouseWheel(int notches, Point p) override;

private:
    void relayout();
    void paintScrollBar(DeviceContext& dc);
    Rect thumbRect() const;

    std::string path_;
    std::vector<HelpBlock> blocks_;
    HelpPage page_;
    int scroll_ = 0;
    bool draggingThumb_ = false;
    int dragOffset_ = 0;
};

} // namespace platform
