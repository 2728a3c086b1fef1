// The help viewer window: drawing the laid-out text, scrolling, following topic links.
#include "platform/HelpViewer.h"

#include "platform/Application.h"
#include "platform/ClassicPainter.h"
#include "platform/EventLog.h"
#include "platform/TextFile.h"
#include "platform/TextFormat.h"
#include "platform/TextLayout.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

constexpr int Margin = 8;
constexpr Color LinkColor = colors::DarkGreen; // the era's help hot spots: green, underlined

// The single viewer for the whole program, made on first use; winHelp replaces or drops it.
std::unique_ptr<HelpViewer>& viewerSlot() {
    static std::unique_ptr<HelpViewer> viewer;
    return viewer;
}

// The system font is already bold, so headings stand out by colour instead.
constexpr Color HeadingColor = colors::DarkBlue;

// Preformatted lines use the fixed font so their columns line up.
const Font& fontFor(HelpLineStyle style) {
    return style == HelpLineStyle::Preformatted ? Font::systemFixed() : Font::system();
}

// Bullets are drawn as squares and never use this colour.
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

// Measures with the same font that onPaint draws with, so wrapping matches what is shown.
int helpTextWidth(std::string_view text, HelpLineStyle style) {
    return measureText(fontFor(style), decodeUtf8(text));
}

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

// A viewer whose window is gone may stay in the slot, but is reported as none.
HelpViewer* openHelpViewer() {
    HelpViewer* viewer = viewerSlot().get();
    return viewer && viewer->isCreated() ? viewer : nullptr;
}

// Quit destroys the viewer; any other command opens a viewer or reuses the open one, then reloads
// the file and brings the viewer forward.
void winHelp(Window& owner, const std::string& path, HelpCommand command) {
    auto& slot = viewerSlot();
    if (command == HelpCommand::Quit) {
        logEvent("help quit");
        slot.reset();
        return;
    }
    logEvent("help index");
    // A viewer whose window no longer exists is replaced; if creating the new one fails, the slot
    // is emptied and nothing is shown.
    if (!slot || !slot->isCreated()) {
        slot.reset();
        slot = std::make_unique<HelpViewer>(&owner, path);
        if (!slot->create()) {
            slot.reset();
            return;
        }
    }
    // The file is read again and the view returns to the top on every call, even when the viewer
    // was already open.
    slot->load();
    slot->showWindow(ShowCommand::Normal);
    slot->setFocus();
}

HelpViewer::HelpViewer(Window* owner, std::string path)
    : Window(owner, viewerAttributes()), path_(std::move(path)) {}

void HelpViewer::load() {
    // A missing or unreadable file still gives a page: a title and a paragraph naming the path.
    if (const std::optional<std::string> text = readTextFile(path_)) {
        blocks_ = parseHelpText(*text);
    } else {
        blocks_ = {HelpBlock{HelpBlockKind::Heading, "Merovantile Solitaire Help"},
                   HelpBlock{HelpBlockKind::Paragraph,
                             "Cannot find the help file " + path_ + ". Help is not available."}};
    }
    scroll_ = 0;
    relayout();
}

Rect HelpViewer::textArea() const {
    const Rect client = clientRect();
    // The right edge leaves room for the scroll bar and a margin; the max with Margin keeps the
    // area from turning inside out in a tiny window.
    return Rect{Margin, Margin, std::max(Margin, client.right - HelpScrollBarWidth - Margin),
                std::max(Margin, client.bottom - Margin)};
}

void HelpViewer::relayout() {
    page_ = layoutHelpPage(blocks_, textArea().width(), helpTextWidth);
    // The layout width comes from the current client size; scrolling is re-clamped because a
    // re-wrapped page can be shorter.
    scrollTo(scroll_);
    if (isCreated()) {
        invalidate();
    }
}

// Zero when the whole page fits, which also hides the thumb and disables thumb dragging.
int HelpViewer::maximumScroll() const {
    return std::max(0, page_.height - textArea().height());
}

void HelpViewer::scrollTo(int y) {
    const int clamped = std::clamp(y, 0, maximumScroll());
    // Repaints only when the clamped position actually changes.
    if (clamped != scroll_) {
        scroll_ = clamped;
        if (isCreated()) {
            invalidate(std::nullopt, false);
        }
    }
}

void HelpViewer::onSize(SizeType, Size) {
    relayout();
}

void HelpViewer::onPaint(DeviceContext& dc, const Rect&) {
    const Rect client = clientRect();
    dc.fillRect(client, solidBrush(colors::White));
    const Rect area = textArea();
    Rect clip;
    // Text is drawn through a second context clipped to both the text area and the area being
    // painted, shifted by the origin, so lines scrolled partly out never cover the margins or the
    // scroll bar.
    if (intersectRect(clip, area, dc.clipBox())) {
        offsetRect(clip, dc.origin().x, dc.origin().y);
        DeviceContext text(dc.target(), dc.origin(), clip);
        text.setBkMode(BkMode::Transparent);
        for (const HelpLine& line : page_.lines) {
            const int y = area.top + line.y - scroll_;
            // Lines wholly above or below the area are skipped.
            if (y + HelpLineHeight <= area.top || y >= area.bottom) {
                continue;
            }
            if (line.style == HelpLineStyle::Bullet) {
                const int x = area.left + line.x;
                // A bullet is a 4 by 4 black square, 6 px below its line's top.
                text.fillRect(Rect{x, y + 6, x + 4, y + 10}, solidBrush(colors::Black));
                continue;
            }
            text.setFont(fontFor(line.style));
            const bool link = line.style == HelpLineStyle::TopicLink;
            text.setTextColor(colorFor(line.style));
            text.textOut(area.left + line.x, y, line.text);
            // Links and the title are underlined one pixel below the ascent, both in the link
            // colour.
            if (link || line.style == HelpLineStyle::Title) {
                const int width = text.textExtent(line.text).cx;
                const int underline = y + text.textMetrics().tmAscent + 1;
                text.fillRect(
                    Rect{area.left + line.x, underline, area.left + line.x + width, underline + 1},
                    solidBrush(LinkColor));
            }
        }
    }
    // Painted last, over the client's right strip, so nothing drawn before covers it.
    paintScrollBar(dc);
}

Rect HelpViewer::thumbRect() const {
    const Rect client = clientRect();
    const int left = client.right - HelpScrollBarWidth;
    const int trackTop = HelpScrollBarWidth;
    const int trackBottom = client.bottom - HelpScrollBarWidth;
    // The track lies between the two arrow squares; the thumb is a square as tall as the bar is
    // wide, so it can travel the track less its own height. At half of maximumScroll, its top is
    // half way along that travel.
    const int travel = std::max(0, trackBottom - trackTop - HelpScrollBarWidth);
    const int maximum = maximumScroll();
    const int top = trackTop + (maximum > 0 ? scroll_ * travel / maximum : 0);
    return Rect{left, top, client.right, top + HelpScrollBarWidth};
}

void HelpViewer::paintScrollBar(DeviceContext& dc) {
    const Rect client = clientRect();
    const int left = client.right - HelpScrollBarWidth;
    dc.fillRect(Rect{left, 0, client.right, client.bottom}, solidBrush(classic::ButtonFace));
    dc.fillRect(Rect{left, 0, left + 1, client.bottom}, solidBrush(classic::WindowFrame));
    const Rect up{left, 0, client.right, HelpScrollBarWidth};
    const Rect down{left, client.bottom - HelpScrollBarWidth, client.right, client.bottom};
    classic::drawScrollArrow(dc, up, true);
    classic::drawScrollArrow(dc, down, false);
    if (maximumScroll() > 0) {
        classic::drawScrollThumb(dc, thumbRect());
    }
}

void HelpViewer::onKeyDown(int key, Modifiers) {
    // A page is the text area's height less one line, so one line stays in view, and at least one
    // line.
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
    const Rect client = clientRect();
    if (p.x >= client.right - HelpScrollBarWidth) {
        const Rect thumb = thumbRect();
        const int page = std::max(HelpLineHeight, textArea().height() - HelpLineHeight);
        if (p.y < HelpScrollBarWidth) {
            scrollTo(scroll_ - HelpLineHeight);
        } else if (p.y >= client.bottom - HelpScrollBarWidth) {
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
    const Rect area = textArea();
    for (const HelpLine& line : page_.lines) {
        if (line.style != HelpLineStyle::TopicLink) {
            continue;
        }
        const int top = area.top + line.y - scroll_;
        const int left = area.left + line.x;
        // A link is hit only over its text's width, not the whole line.
        if (p.y >= top && p.y < top + HelpLineHeight && p.x >= left &&
            p.x < left + helpTextWidth(line.text, line.style)) {
            // Scrolls so the topic's heading is at the top of the area, clamped when the page ends
            // earlier.
            scrollTo(page_.topicTops[line.topic]);
            return;
        }
    }
}

void HelpViewer::onMouseMove(Point p) {
    if (!draggingThumb_) {
        return;
    }
    const Rect client = clientRect();
    // client.bottom less three bar widths equals thumbRect's travel, so this inverts the thumb's
    // placement: a thumb top half way along the travel gives half of maximumScroll.
    const int travel = std::max(1, client.bottom - 3 * HelpScrollBarWidth);
    const int top = p.y - dragOffset_ - HelpScrollBarWidth;
    // Dragging above the track gives a negative value, which scrollTo clamps to 0.
    scrollTo(top * maximumScroll() / travel);
}

void HelpViewer::onLeftButtonUp(Point) {
    if (draggingThumb_) {
        draggingThumb_ = false;
        releaseCapture();
    }
}

bool HelpViewer::onMouseWheel(int notches, Point) {
    // Positive notches, turned away from the user, move toward the top, each by
    // HelpLinesPerWheelNotch lines; the wheel is always reported as handled.
    scrollTo(scroll_ - notches * HelpLinesPerWheelNotch * HelpLineHeight);
    return true;
}

} // namespace platform
