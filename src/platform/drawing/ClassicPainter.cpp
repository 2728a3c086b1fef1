// Push buttons, focus rectangles, frames and captions in the Windows 3.0 look.
#include "platform/drawing/ClassicPainter.h"

#include "platform/drawing/TextFormat.h"

#include <initializer_list>

namespace platform::classic {

namespace {

// Draws nothing when the rectangle is empty or inverted, so callers can pass edges computed from
// rectangles too small to hold them (for example r.right - 1 below r.left + 1).
void fill(DeviceContext& dc, int left, int top, int right, int bottom, Color color) {
    if (right > left && bottom > top) {
        dc.fillRect(Rect{left, top, right, bottom}, solidBrush(color));
    }
}

// A one-pixel outline whose four corner pixels are left out, as the era's buttons have.
void roundedOutline(DeviceContext& dc, const Rect& r, Color color) {
    fill(dc, r.left + 1, r.top, r.right - 1, r.top + 1, color);
    fill(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom, color);
    fill(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, color);
    fill(dc, r.right - 1, r.top + 1, r.right, r.bottom - 1, color);
}

// Unlike roundedOutline, the top and bottom edges span the full width, so every corner pixel is
// covered; it is drawn twice, which is harmless with a solid colour.
void outline(DeviceContext& dc, const Rect& r, Color color) {
    fill(dc, r.left, r.top, r.right, r.top + 1, color);
    fill(dc, r.left, r.bottom - 1, r.right, r.bottom, color);
    fill(dc, r.left, r.top, r.left + 1, r.bottom, color);
    fill(dc, r.right - 1, r.top, r.right, r.bottom, color);
}

} // namespace

// Layers from the outside in: the rounded outline, a square second outline for the default button,
// the face, then a bevel, so each step shrinks `inside` by the pixels it used.
void drawPushButton(DeviceContext& dc, const Rect& rect, std::string_view text, ButtonLook look) {
    if (rect.isEmpty()) {
        return;
    }
    roundedOutline(dc, rect, WindowFrame);
    Rect inside = rect;
    inflateRect(inside, -1, -1);
    if (look.isDefault) {
        outline(dc, inside, WindowFrame);
        inflateRect(inside, -1, -1);
    }
    // The face is filled before the bevel so that the highlight and shadow lines below are drawn
    // over it.
    fill(dc, inside.left, inside.top, inside.right, inside.bottom, ButtonFace);
    int shift = 0;
    if (look.pressed) {
        // Pressed in: a shadow along the top and left only, and the face moves down-right.
        fill(dc, inside.left, inside.top, inside.right, inside.top + 1, ButtonShadow);
        fill(dc, inside.left, inside.top, inside.left + 1, inside.bottom, ButtonShadow);
        // Moves the text two pixels down and right, matching the two-pixel bevel that the raised
        // look has instead.
        shift = 2;
    } else {
        // A two-pixel bevel: on pass i the highlight rows and columns end i pixels short and the
        // shadow ones start i pixels in, so the colours meet on a diagonal at the top-right and
        // bottom-left corners. On pass 0 the top highlight runs to right - 1 and the right shadow
        // starts at top + 1.
        for (int i = 0; i < 2; ++i) {
            fill(dc, inside.left, inside.top + i, inside.right - 1 - i, inside.top + i + 1,
                 ButtonHighlight);
            fill(dc, inside.left + i, inside.top, inside.left + i + 1, inside.bottom - 1 - i,
                 ButtonHighlight);
            fill(dc, inside.left + 1 + i, inside.bottom - 1 - i, inside.right, inside.bottom - i,
                 ButtonShadow);
            fill(dc, inside.right - 1 - i, inside.top + 1 + i, inside.right - i, inside.bottom,
                 ButtonShadow);
        }
    }

    // With dt::CalcRect, drawText only measures, setting right and bottom of this zero rectangle
    // to the text's width and height.
    Rect measured{0, 0, 0, 0};
    dc.drawText(text, measured, dt::CalcRect | dt::SingleLine);
    const int textWidth = measured.width();
    const int textHeight = measured.height();
    // Centred on the whole button rather than on `inside`, so the default button's extra outline
    // does not move the text. For example, a 75-wide button with 30-wide text gives left + 22, or
    // left + 24 when pressed.
    Rect textRect{rect.left + (rect.width() - textWidth) / 2 + shift,
                  rect.top + (rect.height() - textHeight) / 2 + shift, 0, 0};
    textRect.right = textRect.left + textWidth;
    textRect.bottom = textRect.top + textHeight;
    // The text colour and background mode are saved here and restored after drawing, so the
    // caller's context is left as it was.
    Color oldText = dc.setTextColor(look.enabled ? DialogText : GrayText);
    BkMode oldMode = dc.setBkMode(BkMode::Transparent);
    dc.drawText(text, textRect, dt::Left | dt::SingleLine | dt::NoClip);
    dc.setBkMode(oldMode);
    dc.setTextColor(oldText);
    // The focus rectangle hugs the text, two pixels wider and one pixel taller on each side; a
    // button with no text gets none.
    if (look.focused && !text.empty()) {
        Rect focus = textRect;
        inflateRect(focus, 2, 1);
        drawFocusRect(dc, focus);
    }
}

void drawFocusRect(DeviceContext& dc, const Rect& rect) {
    auto invert = [&dc](int x, int y) {
        Color c = dc.getPixel(x, y);
        // Pixels outside the clip or the target read as ClrInvalid and are left alone.
        if (c != DeviceContext::ClrInvalid) {
            // XOR with 0x00FFFFFF flips the three colour bytes, so a second call restores the
            // pixel.
            dc.setPixel(x, y, c ^ 0x00FFFFFF);
        }
    };
    if (rect.isEmpty()) {
        return;
    }
    // Inverts the pixels whose offsets from the top-left corner add up to an even number, giving
    // one unbroken checkerboard. The top row starts at the corner itself.
    for (int x = rect.left; x < rect.right; x += 2) {
        invert(x, rect.top);
    }
    // The bottom row's start depends on the height's parity. With height 5 the row is offset 4, so
    // it starts at left; with height 4 it is offset 3, so it starts at left + 1.
    for (int x = rect.left + (rect.height() + 1) % 2; x < rect.right; x += 2) {
        invert(x, rect.bottom - 1);
    }
    // The side columns skip the top and bottom rows, which the two rows above have already
    // handled, so no corner is inverted twice and cancelled.
    for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
        invert(rect.left, y);
    }
    // The right column is at offset width - 1. With an even width that offset is odd, so the
    // column starts at top + 1; with an odd width it starts at top + 2.
    for (int y = rect.top + 1 + rect.width() % 2; y < rect.bottom - 1; y += 2) {
        invert(rect.right - 1, y);
    }
}

namespace {

// A raised face with a black outline: white along the top and left, dark grey along the
// bottom and right.
void raisedFace(DeviceContext& dc, const Rect& r) {
    // Unlike a push button, the outline keeps its corners, and the bevel is a single pixel wide.
    outline(dc, r, WindowFrame);
    fill(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, ButtonFace);
    fill(dc, r.left + 1, r.top + 1, r.right - 2, r.top + 2, ButtonHighlight);
    fill(dc, r.left + 1, r.top + 1, r.left + 2, r.bottom - 2, ButtonHighlight);
    fill(dc, r.left + 2, r.bottom - 2, r.right - 1, r.bottom - 1, ButtonShadow);
    fill(dc, r.right - 2, r.top + 2, r.right - 1, r.bottom - 1, ButtonShadow);
}

} // namespace

void drawScrollArrow(DeviceContext& dc, const Rect& rect, bool up) {
    raisedFace(dc, rect);
    const int centreX = rect.left + rect.width() / 2;
    // For example, a rect with top 0 and height 16 has its centre at 8, so an up arrow has its tip
    // at 5 and a down arrow at 11.
    const int tip = rect.top + rect.height() / 2 + (up ? -3 : 3);
    // Row n is 2n + 1 pixels wide (1, 3, 5, then 7), widening away from the tip: downward for an
    // up arrow, upward for a down arrow.
    for (int row = 0; row < 4; ++row) {
        const int y = up ? tip + row : tip - row;
        fill(dc, centreX - row, y, centreX + row + 1, y + 1, WindowFrame);
    }
}

void drawScrollThumb(DeviceContext& dc, const Rect& rect) {
    raisedFace(dc, rect);
}

// The counts match the number of one-pixel outlines that drawFrame lays for each kind. A value
// outside the enum gets 0.
int frameThickness(FrameKind kind) {
    switch (kind) {
    case FrameKind::None:
        return 0;
    case FrameKind::Border:
        return 1;
    case FrameKind::DialogFrame:
    case FrameKind::Sizing:
        return 4;
    }
    return 0;
}

// Each outline shrinks the rectangle by one pixel on every side. For example, a DialogFrame around
// 0,0,100,50 returns 4,4,96,46, in line with frameThickness.
Rect drawFrame(DeviceContext& dc, const Rect& outer, FrameKind kind) {
    // Each frame is a run of one-pixel outlines, outermost first.
    const auto outlines = [&](std::initializer_list<Color> colours) {
        Rect inside = outer;
        for (Color colour : colours) {
            outline(dc, inside, colour);
            inflateRect(inside, -1, -1);
        }
        return inside;
    };
    switch (kind) {
    case FrameKind::None:
        return outer;
    case FrameKind::Border:
        return outlines({WindowFrame});
    case FrameKind::DialogFrame:
        // A black line, two of the active caption's navy, and a black line inside.
        return outlines({WindowFrame, ActiveCaption, ActiveCaption, WindowFrame});
    case FrameKind::Sizing:
        return outlines({WindowFrame, ButtonFace, ButtonFace, WindowFrame});
    }
    return outer;
}

Rect drawCaption(DeviceContext& dc, const Rect& bar, std::string_view title, bool withSystemMenu) {
    // The bar's bottom pixel row is the black line under the caption; the navy and the text area
    // stop above it.
    fill(dc, bar.left, bar.top, bar.right, bar.bottom - 1, ActiveCaption);
    fill(dc, bar.left, bar.bottom - 1, bar.right, bar.bottom, WindowFrame);
    Rect textArea{bar.left, bar.top, bar.right, bar.bottom - 1};
    Rect box;
    if (withSystemMenu) {
        // The system-menu box: light grey, a black line at its right, and the bar of the era.
        const int side = bar.height() - 1;
        box = Rect{bar.left, bar.top, bar.left + side, bar.top + side};
        fill(dc, box.left, box.top, box.right - 1, box.bottom, ButtonFace);
        fill(dc, box.right - 1, box.top, box.right, box.bottom, WindowFrame);
        // The bar is two pixels tall and centred in the box. Its shadow is drawn one pixel down
        // and right, then the bar is outlined in black, then its inside is refilled in white,
        // leaving black ends.
        const int barTop = box.top + side / 2 - 1;
        fill(dc, box.left + 3, barTop + 1, box.right - 3, barTop + 3, ButtonShadow);
        fill(dc, box.left + 2, barTop, box.right - 4, barTop + 2, ButtonHighlight);
        outline(dc, Rect{box.left + 2, barTop, box.right - 4, barTop + 2}, WindowFrame);
        fill(dc, box.left + 3, barTop, box.right - 5, barTop + 2, ButtonHighlight);
        // The title is centred in the space to the right of the box rather than across the whole
        // bar.
        textArea.left = box.right;
    }
    Color oldText = dc.setTextColor(CaptionText);
    BkMode oldMode = dc.setBkMode(BkMode::Transparent);
    dc.drawText(title, textArea, dt::Center | dt::VCenter | dt::SingleLine | dt::NoPrefix);
    dc.setBkMode(oldMode);
    dc.setTextColor(oldText);
    // Without the system menu, `box` is returned as default-constructed.
    return box;
}

} // namespace platform::classic
