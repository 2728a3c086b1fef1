// The help viewer: the program's help file shown one page at a time (the contents, or a topic)
// in a top-level window titled "Merovantile Solitaire Help", with the era's button bar
// (Contents, Back, "<<", ">>", Search), opened and closed through winHelp.
#pragma once

#include "platform/help/HelpText.h"
#include "platform/help/HelpTopics.h"
#include "platform/windows/Window.h"

#include <memory>
#include <string>
#include <vector>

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
// The strip at the top that holds the buttons, with the line under it.
inline constexpr int HelpButtonBarHeight = 31;

// The buttons' control ids.
inline constexpr int HelpContentsButton = 201;
inline constexpr int HelpBackButton = 202;
inline constexpr int HelpBrowseBackButton = 203;
inline constexpr int HelpBrowseNextButton = 204;
inline constexpr int HelpSearchButton = 205;

class PushButton;

class HelpViewer : public Window {
public:
    HelpViewer(Window* owner, std::string path);
    ~HelpViewer() override;

    // Reads the file again and shows its contents from the top, with no way back.
    void load();
    const HelpDocument& document() const { return document_; }
    // The page shown: HelpContentsPage or a topic's index.
    int currentPage() const { return pageNumber_; }
    // Shows a page from its top; the page left behind is where Back returns to.
    void showPage(int page);
    // Back to the page shown before, where it was scrolled to; false when there is none.
    bool goBack();
    int scrollPosition() const { return scroll_; }
    int maximumScroll() const;
    void scrollTo(int y);
    const HelpPage& page() const { return page_; }
    // The link that has the keyboard (its index in page().links), -1 for none.
    int focusedLink() const { return focusedLink_; }
    // The area the text is drawn in (client coordinates), under the button bar and left of
    // the scroll bar.
    Rect textArea() const;
    // The button with that id.
    PushButton& button(int id) const;
    // Closes the viewer and gives the keyboard back to the window that opened it.
    void close();

    void onPaint(DeviceContext& dc, const Rect& update) override;
    void onSize(SizeType type, Size size) override;
    void onClose() override;
    bool preTranslateMessage(const Message& message) override;
    void onKeyDown(int virtualKey, Modifiers modifiers) override;
    void onCommand(int id, int notification, Window* control) override;
    void onLeftButtonDown(Point p) override;
    void onMouseMove(Point p) override;
    void onLeftButtonUp(Point p) override;
    bool onMouseWheel(int notches, Point p) override;
    void onSetFocus() override;
    void onKillFocus() override;

private:
    struct Visit {
        int page;
        int scroll;
    };

    void makeButtons();
    void openPage(int page, int scroll);
    void relayout();
    void updateButtons();
    void moveLinkFocus(bool backwards);
    void followFocusedLink();
    void scrollIntoView(const HelpLine& line);
    bool pressButtonKey(int key);
    void paintButtonBar(DeviceContext& dc);
    void paintScrollBar(DeviceContext& dc);
    Rect scrollBarRect() const;
    Rect thumbRect() const;
    Rect linkRect(const HelpLine& line) const;

    std::string path_;
    HelpDocument document_;
    int pageNumber_ = HelpContentsPage;
    std::vector<HelpBlock> pageBlocks_;
    HelpPage page_;
    std::vector<Visit> history_;
    std::string searchWord_; // offered again at the next search
    std::vector<std::unique_ptr<PushButton>> buttons_;
    int focusedLink_ = -1;
    int scroll_ = 0;
    bool draggingThumb_ = false;
    int dragOffset_ = 0;
};

} // namespace platform
