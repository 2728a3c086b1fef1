// The help viewer window: its pages, the button bar, drawing the laid-out text, scrolling, and
// following topic links by mouse and keyboard.
#include "platform/help/HelpViewer.h"

#include "platform/Application.h"
#include "platform/EventLog.h"
#include "platform/TextFile.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/drawing/TextFormat.h"
#include "platform/drawing/TextLayout.h"
#include "platform/help/HelpSearchDialog.h"
#include "platform/windows/PushButton.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

// Space in pixels between the text and the window's edges, the button bar and the scroll bar.
constexpr int Margin = 8;
constexpr Color LinkColor = colors::DarkGreen; // the era's help hot spots: green, underlined

// The system font is already bold, so headings stand out by colour instead.
constexpr Color HeadingColor = colors::DarkBlue;

// Every style but Preformatted uses the system font. The same choice feeds both measuring and
// drawing, so wrapped lines fit when painted.
const Font& fontFor(HelpLineStyle style) {
    return style == HelpLineStyle::Preformatted ? Font::systemFixed() : Font::system();
}

Color colorFor(HelpLineStyle style) {
    switch (style) {
    case HelpLineStyle::Title:
    case HelpLineStyle::Heading:
        return HeadingColor;
    case HelpLineStyle::TopicLink:
        return LinkColor;
    case HelpLineStyle::Body:
    case HelpLineStyle::Preformatted:
    case HelpLineStyle::Bullet:
        break;
    }
    return colors::Black;
}

// The HelpMeasure given to layoutHelpPage: it decodes the UTF-8 text and measures it in the
// style's font.
int helpTextWidth(std::string_view text, HelpLineStyle style) {
    return measureText(fontFor(style), decodeUtf8(text));
}

// A button's id, its label with the '&' mnemonic, and its width in pixels.
struct ButtonPlace {
    int id;
    const char* text;
    int width;
};

// Left to right along the bar; Back is where the era's viewers had it, next to Contents.
constexpr ButtonPlace ButtonBar[] = {{HelpContentsButton, "&Contents", 68},
                                     {HelpBackButton, "&Back", 52},
                                     {HelpBrowseBackButton, "<<", 36},
                                     {HelpBrowseNextButton, ">>", 36},
                                     {HelpSearchButton, "&Search", 60}};
constexpr int ButtonTop = 4;
constexpr int ButtonHeight = 22;
constexpr int ButtonGap = 4;

WindowAttributes viewerAttributes() {
    WindowAttributes attributes;
    attributes.title = "Merovantile Solitaire Help";
    attributes.style = WS_OVERLAPPEDWINDOW;
    attributes.x = 40;
    attributes.y = 40;
    attributes.width = 560;
    attributes.height = 400;
    return attributes;
}

} // namespace

// Returns null when there is no application, no viewer yet, or a viewer object whose window close
// has destroyed.
HelpViewer* openHelpViewer() {
    Application* application = Application::currentOrNull();
    HelpViewer* viewer = application ? application->helpViewer().get() : nullptr;
    return viewer && viewer->isCreated() ? viewer : nullptr;
}

// Quit destroys the viewer object. Any other command reuses a live viewer or builds a new one,
// then reloads the file, so every call starts again at the contents with an empty history. If the
// window cannot be created, the slot is cleared and nothing is shown.
void winHelp(Window& owner, const std::string& path, HelpCommand command) {
    auto& slot = Application::current().helpViewer();
    if (command == HelpCommand::Quit) {
        logEvent("help quit");
        slot.reset();
        return;
    }
    logEvent("help index");
    // close destroys only the window, so the object may still sit in the slot; it is replaced here
    // rather than created again.
    if (!slot || !slot->isCreated()) {
        slot.reset();
        slot = std::make_unique<HelpViewer>(&owner, path);
        if (!slot->create()) {
            slot.reset();
            return;
        }
    }
    slot->load();
    slot->showWindow(ShowCommand::Normal);
    slot->setFocus();
}

HelpViewer::HelpViewer(Window* owner, std::string path)
    : Window(owner, viewerAttributes()), path_(std::move(path)) {
    makeButtons();
}

HelpViewer::~HelpViewer() {
    // The buttons go before the viewer's own window, while they can still detach from it.
    buttons_.clear();
}

void HelpViewer::makeButtons() {
    // With ButtonGap 4, the buttons span 4 to 72, 76 to 128, 132 to 168, 172 to 208 and 212 to 272
    // across the bar.
    int x = ButtonGap;
    for (const ButtonPlace& place : ButtonBar) {
        buttons_.push_back(std::make_unique<PushButton>(
            this, place.id, place.text,
            Rect{x, ButtonTop, x + place.width, ButtonTop + ButtonHeight},
            WS_VISIBLE | BS_PUSHBUTTON));
        x += place.width + ButtonGap;
    }
}

// Throws for an id not in ButtonBar; every id this file asks for is there.
PushButton& HelpViewer::button(int id) const {
    for (const auto& made : buttons_) {
        if (made->id() == id) {
            return *made;
        }
    }
    throw std::logic_error("the help viewer has no button " + std::to_string(id));
}

// A file that cannot be read gives a document with one heading and one paragraph. The heading
// becomes its title and there are no topics, so Search and >> are disabled.
void HelpViewer::load() {
    if (const std::optional<std::string> text = readTextFile(path_)) {
        document_ = makeHelpDocument(parseHelpText(*text));
    } else {
        document_ = makeHelpDocument(
            {HelpBlock{HelpBlockKind::Heading, "Merovantile Solitaire Help"},
             HelpBlock{HelpBlockKind::Paragraph,
                       "Cannot find the help file " + path_ + ". Help is not available."}});
    }
    // The old history would refer to page numbers of the previous document.
    history_.clear();
    openPage(HelpContentsPage, 0);
}

void HelpViewer::openPage(int page, int scroll) {
    const int topics = static_cast<int>(document_.topics.size());
    // Any number outside the topics, such as << pressed on the first topic, shows the contents.
    pageNumber_ = page >= 0 && page < topics ? page : HelpContentsPage;
    pageBlocks_ = helpPageBlocks(document_, pageNumber_);
    focusedLink_ = -1;
    // Reset before relayout so its clamp does not carry over the old page's offset; the requested
    // scroll is then clamped to the new page's height.
    scroll_ = 0;
    relayout();
    scrollTo(scroll);
    updateButtons();
}

void HelpViewer::showPage(int page) {
    // Records where the reader was, offset included, so Back returns to the same spot.
    history_.push_back(Visit{pageNumber_, scroll_});
    openPage(page, 0);
}

// Returns false when there is nothing to go back to. Restoring a visit does not push a new one, so
// repeated Back walks down the history.
bool HelpViewer::goBack() {
    if (history_.empty()) {
        return false;
    }
    const Visit visit = history_.back();
    history_.pop_back();
    openPage(visit.page, visit.scroll);
    return true;
}

void HelpViewer::updateButtons() {
    const int topics = static_cast<int>(document_.topics.size());
    // << stays enabled on every topic, because from the first topic it leads to the contents; >>
    // on the contents page leads to the first topic.
    const std::pair<int, bool> states[] = {{HelpContentsButton, true},
                                           {HelpBackButton, !history_.empty()},
                                           {HelpBrowseBackButton, pageNumber_ != HelpContentsPage},
                                           {HelpBrowseNextButton, pageNumber_ + 1 < topics},
                                           {HelpSearchButton, topics > 0}};
    for (const auto& [id, enabled] : states) {
        PushButton& made = button(id);
        // Only a change of state repaints the button.
        if (made.isEnabled() != enabled) {
            made.enableWindow(enabled);
            made.invalidate(std::nullopt, false);
        }
    }
}

// The right and bottom are held at least at the left and top, so a very small window gives an
// empty area rather than a negative one.
Rect HelpViewer::textArea() const {
    const Rect client = clientRect();
    const int top = HelpButtonBarHeight + Margin;
    return Rect{Margin, top, std::max(Margin, client.right - HelpScrollBarWidth - Margin),
                std::max(top, client.bottom - Margin)};
}

void HelpViewer::relayout() {
    // Layout depends on the area's width, so a resize rewraps the text. The scroll is then clamped
    // again because the page height may have changed.
    page_ = layoutHelpPage(pageBlocks_, textArea().width(), helpTextWidth);
    scrollTo(scroll_);
    if (isCreated()) {
        invalidate(std::nullopt, false);
    }
}

// For example, a page 900 high in an area 300 high can scroll 600, and a page that fits cannot
// scroll at all.
int HelpViewer::maximumScroll() const {
    return std::max(0, page_.height - textArea().height());
}

void HelpViewer::scrollTo(int y) {
    const int clamped = std::clamp(y, 0, maximumScroll());
    if (clamped != scroll_) {
        scroll_ = clamped;
        if (isCreated()) {
            // Only the part below the button bar is repainted.
            invalidate(Rect{0, HelpButtonBarHeight, clientRect().right, clientRect().bottom},
                       false);
        }
    }
}

void HelpViewer::onSize(SizeType, Size) {
    relayout();
}

Rect HelpViewer::linkRect(const HelpLine& line) const {
    const Rect area = textArea();
    const int x = area.left + line.x;
    const int y = area.top + line.y - scroll_;
    // Adds two pixels of padding on each side. The same rectangle, in window coordinates after
    // scrolling, is both the click target and the focus rectangle.
    return Rect{x - 2, y, x + helpTextWidth(line.text, line.style) + 2, y + HelpLineHeight};
}

void HelpViewer::paintButtonBar(DeviceContext& dc) {
    const Rect client = clientRect();
    // A face-coloured bar with a one-pixel frame-coloured line along its bottom edge.
    dc.fillRect(Rect{0, 0, client.right, HelpButtonBarHeight - 1}, solidBrush(classic::DialogFace));
    dc.fillRect(Rect{0, HelpButtonBarHeight - 1, client.right, HelpButtonBarHeight},
                solidBrush(classic::WindowFrame));
}

void HelpViewer::onPaint(DeviceContext& dc, const Rect&) {
    const Rect client = clientRect();
    paintButtonBar(dc);
    dc.fillRect(Rect{0, HelpButtonBarHeight, client.right, client.bottom},
                solidBrush(colors::White));
    const Rect area = textArea();
    Rect clip;
    // Text is drawn through a second context clipped to the text area, so lines cannot spill over
    // the scroll bar or the margins. The clip is shifted by the context's origin before that
    // context is built, and nothing is drawn when the area misses the region being painted.
    if (intersectRect(clip, area, dc.clipBox())) {
        offsetRect(clip, dc.origin().x, dc.origin().y);
        DeviceContext text(dc.target(), dc.origin(), clip);
        text.setBkMode(BkMode::Transparent);
        for (const HelpLine& line : page_.lines) {
            const int y = area.top + line.y - scroll_;
            // Lines wholly above or below the visible area are skipped.
            if (y + HelpLineHeight <= area.top || y >= area.bottom) {
                continue;
            }
            if (line.style == HelpLineStyle::Bullet) {
                const int x = area.left + line.x;
                // A bullet is a 4-by-4 black square near the middle of its line.
                text.fillRect(Rect{x, y + 6, x + 4, y + 10}, solidBrush(colors::Black));
                continue;
            }
            text.setFont(fontFor(line.style));
            const bool link = line.style == HelpLineStyle::TopicLink;
            text.setTextColor(colorFor(line.style));
            text.textOut(area.left + line.x, y, line.text);
            // The title and the links are underlined one pixel below the baseline, in the link
            // colour.
            if (link || line.style == HelpLineStyle::Title) {
                const int width = text.textExtent(line.text).cx;
                const int underline = y + text.textMetrics().tmAscent + 1;
                text.fillRect(
                    Rect{area.left + line.x, underline, area.left + line.x + width, underline + 1},
                    solidBrush(LinkColor));
            }
        }
        // The focus rectangle shows only while the viewer holds the keyboard; onSetFocus and
        // onKillFocus repaint to add or remove it.
        if (focusedLink_ >= 0 && Window::focus() == this) {
            classic::drawFocusRect(text,
                                   linkRect(page_.lines[static_cast<std::size_t>(
                                       page_.links[static_cast<std::size_t>(focusedLink_)])]));
        }
    }
    // Painted with the full context, after the text, because the bar lies outside the text clip.
    paintScrollBar(dc);
}

Rect HelpViewer::scrollBarRect() const {
    const Rect client = clientRect();
    return Rect{client.right - HelpScrollBarWidth, HelpButtonBarHeight, client.right,
                std::max(HelpButtonBarHeight, client.bottom)};
}

Rect HelpViewer::thumbRect() const {
    const Rect bar = scrollBarRect();
    const int trackTop = bar.top + HelpScrollBarWidth;
    const int trackBottom = bar.bottom - HelpScrollBarWidth;
    // The arrows take one width at each end and the thumb is one width tall; travel is what
    // remains. For example, with 200 pixels of travel and a maximum scroll of 600, a scroll of 300
    // puts the thumb 100 below the track top.
    const int travel = std::max(0, trackBottom - trackTop - HelpScrollBarWidth);
    const int maximum = maximumScroll();
    const int top = trackTop + (maximum > 0 ? scroll_ * travel / maximum : 0);
    return Rect{bar.left, top, bar.right, top + HelpScrollBarWidth};
}

void HelpViewer::paintScrollBar(DeviceContext& dc) {
    const Rect bar = scrollBarRect();
    dc.fillRect(bar, solidBrush(classic::ButtonFace));
    dc.fillRect(Rect{bar.left, bar.top, bar.left + 1, bar.bottom},
                solidBrush(classic::WindowFrame));
    const Rect up{bar.left, bar.top, bar.right, bar.top + HelpScrollBarWidth};
    const Rect down{bar.left, bar.bottom - HelpScrollBarWidth, bar.right, bar.bottom};
    classic::drawScrollArrow(dc, up, true);
    classic::drawScrollArrow(dc, down, false);
    if (maximumScroll() > 0) {
        classic::drawScrollThumb(dc, thumbRect());
    }
}

// Destroys the window but keeps the object. The owner gets the focus back only when no other
// window has taken it.
void HelpViewer::close() {
    Window* owner = parent();
    destroy();
    if (owner && owner->isCreated() && !Window::focus()) {
        owner->setFocus();
    }
}

void HelpViewer::onClose() {
    close();
}

void HelpViewer::onCommand(int id, int, Window*) {
    // The buttons act and hand the keyboard back, so that Tab and the scrolling keys go on
    // working on the page.
    switch (id) {
    case HelpContentsButton:
        if (pageNumber_ != HelpContentsPage) {
            showPage(HelpContentsPage);
        }
        break;
    case HelpBackButton:
        goBack();
        break;
    case HelpBrowseBackButton:
        if (pageNumber_ != HelpContentsPage) {
            showPage(pageNumber_ - 1);
        }
        break;
    case HelpBrowseNextButton:
        if (pageNumber_ + 1 < static_cast<int>(document_.topics.size())) {
            showPage(pageNumber_ + 1);
        }
        break;
    case HelpSearchButton:
        if (const std::optional<int> topic = searchHelp(this, document_, searchWord_)) {
            showPage(*topic);
        }
        break;
    default:
        return;
    }
    // Unknown ids returned above, so only the bar's buttons take the keyboard back.
    if (isCreated()) {
        setFocus();
    }
}

// Letters are matched by their virtual-key codes, with or without Alt, because preTranslateMessage
// calls this before it tests Alt.
bool HelpViewer::pressButtonKey(int key) {
    int id = 0;
    switch (key) {
    case 'C':
        id = HelpContentsButton;
        break;
    case 'B':
        id = HelpBackButton;
        break;
    case 'S':
        id = HelpSearchButton;
        break;
    default:
        return false;
    }
    button(id).click();
    return true;
}

void HelpViewer::scrollIntoView(const HelpLine& line) {
    const int height = textArea().height();
    // Scrolls the least amount that brings the whole line into the area.
    if (line.y < scroll_) {
        scrollTo(line.y);
    } else if (line.y + HelpLineHeight > scroll_ + height) {
        scrollTo(line.y + HelpLineHeight - height);
    }
}

void HelpViewer::moveLinkFocus(bool backwards) {
    const int count = static_cast<int>(page_.links.size());
    if (count == 0) {
        return;
    }
    if (focusedLink_ < 0) {
        focusedLink_ = backwards ? count - 1 : 0;
    } else {
        // Adding count - 1 modulo count steps back one with wrap-around: with 3 links, backwards
        // from 0 gives 2 and forwards from 2 gives 0. The first Tab picks the first link and the
        // first Shift+Tab the last.
        focusedLink_ = (focusedLink_ + (backwards ? count - 1 : 1)) % count;
    }
    scrollIntoView(
        page_.lines[static_cast<std::size_t>(page_.links[static_cast<std::size_t>(focusedLink_)])]);
    invalidate(textArea(), false);
}

void HelpViewer::followFocusedLink() {
    if (focusedLink_ < 0) {
        return;
    }
    const HelpLine& line =
        page_.lines[static_cast<std::size_t>(page_.links[static_cast<std::size_t>(focusedLink_)])];
    // Only links whose title resolved are in links, so the topic always names a real page.
    showPage(line.topic);
}

bool HelpViewer::preTranslateMessage(const Message& message) {
    // Characters: "<" and ">" browse, as the buttons' own texts suggest.
    if (message.id == WM_CHAR) {
        if (message.wParam == '<' || message.wParam == '>') {
            // onCommand checks the range as well, so a press past either end changes nothing.
            button(message.wParam == '<' ? HelpBrowseBackButton : HelpBrowseNextButton).click();
            return true;
        }
        return false;
    }
    if (message.id != WM_KEYDOWN && message.id != WM_SYSKEYDOWN) {
        return false;
    }
    const int key = static_cast<int>(message.wParam);
    const bool shift = (message.lParam & ModifierShiftBit) != 0;
    const bool alt = (message.lParam & ModifierAltBit) != 0;
    if (pressButtonKey(key)) {
        return true;
    }
    // Other Alt combinations pass on, so the system's own keys keep working.
    if (alt) {
        return false;
    }
    switch (key) {
    case VK_TAB:
        moveLinkFocus(shift);
        return true;
    case VK_RETURN:
        followFocusedLink();
        return true;
    case VK_ESCAPE:
        close();
        return true;
    // Backspace acts as the Back button.
    case VK_BACK:
        button(HelpBackButton).click();
        return true;
    default:
        return false;
    }
}

void HelpViewer::onKeyDown(int key, Modifiers) {
    // A page is the area's height less one line, kept as overlap, and is never less than one line.
    const int page = std::max(HelpLineHeight, textArea().height() - HelpLineHeight);
    switch (key) {
    case VK_UP:
        scrollTo(scroll_ - HelpLineHeight);
        break;
    case VK_DOWN:
        scrollTo(scroll_ + HelpLineHeight);
        break;
    case VK_PRIOR:
        scrollTo(scroll_ - page);
        break;
    case VK_NEXT:
    case VK_SPACE:
        scrollTo(scroll_ + page);
        break;
    case VK_HOME:
        scrollTo(0);
        break;
    case VK_END:
        scrollTo(maximumScroll());
        break;
    default:
        break;
    }
}

void HelpViewer::onLeftButtonDown(Point p) {
    const Rect bar = scrollBarRect();
    if (bar.contains(p)) {
        const Rect thumb = thumbRect();
        const int page = std::max(HelpLineHeight, textArea().height() - HelpLineHeight);
        // The arrow cells step one line. The thumb starts a drag, remembering where in the thumb
        // it was grabbed. The track above or below the thumb pages.
        if (p.y < bar.top + HelpScrollBarWidth) {
            scrollTo(scroll_ - HelpLineHeight);
        } else if (p.y >= bar.bottom - HelpScrollBarWidth) {
            scrollTo(scroll_ + HelpLineHeight);
        } else if (maximumScroll() > 0 && thumb.contains(p)) {
            draggingThumb_ = true;
            dragOffset_ = p.y - thumb.top;
            setCapture();
        } else if (p.y < thumb.top) {
            scrollTo(scroll_ - page);
        } else {
            scrollTo(scroll_ + page);
        }
        return;
    }
    if (!textArea().contains(p)) {
        return;
    }
    // Clicks are tested against the padded link rectangles, and the first hit opens its topic.
    for (int link : page_.links) {
        const HelpLine& line = page_.lines[static_cast<std::size_t>(link)];
        if (linkRect(line).contains(p)) {
            showPage(line.topic);
            return;
        }
    }
}

void HelpViewer::onMouseMove(Point p) {
    if (!draggingThumb_) {
        return;
    }
    const Rect bar = scrollBarRect();
    // Inverts thumbRect: the thumb top's distance down the track, over the travel, times the
    // maximum scroll. scrollTo clamps positions past either end.
    const int travel = std::max(1, bar.height() - 3 * HelpScrollBarWidth);
    const int top = p.y - dragOffset_ - bar.top - HelpScrollBarWidth;
    scrollTo(top * maximumScroll() / travel);
}

void HelpViewer::onLeftButtonUp(Point) {
    if (draggingThumb_) {
        draggingThumb_ = false;
        releaseCapture();
    }
}

// The focused link's dotted rectangle shows only while the viewer has the keyboard.
void HelpViewer::onSetFocus() {
    if (focusedLink_ >= 0) {
        invalidate(textArea(), false);
    }
}

// Losing the keyboard repaints the same way, which removes the rectangle.
void HelpViewer::onKillFocus() {
    onSetFocus();
}

bool HelpViewer::onMouseWheel(int notches, Point) {
    // A positive notch count scrolls toward the top, by HelpLinesPerWheelNotch lines for each
    // notch.
    scrollTo(scroll_ - notches * HelpLinesPerWheelNotch * HelpLineHeight);
    return true;
}

} // namespace platform
