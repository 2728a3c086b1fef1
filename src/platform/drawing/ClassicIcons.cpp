// The message-box icons of the era, drawn from shapes: a yellow disc with a black exclamation
// mark, and a red octagonal stop sign with a white rim and "STOP".
#include "platform/drawing/ClassicPainter.h"

#include <cstdlib>

namespace platform::classic {

namespace {

// Whether the pixel centre (x + 0.5, y + 0.5) lies within radius of the icon's centre.
bool inDisc(int x, int y, int radiusTimesTwo) {
    const int dx = 2 * x + 1 - IconSize;
    const int dy = 2 * y + 1 - IconSize;
    return dx * dx + dy * dy <= radiusTimesTwo * radiusTimesTwo;
}

// An octagon of the given half-width around the centre, its corners cut at 45 degrees.
bool inOctagon(int x, int y, int halfWidthTimesTwo) {
    const int dx = std::abs(2 * x + 1 - IconSize);
    const int dy = std::abs(2 * y + 1 - IconSize);
    const int cut = halfWidthTimesTwo * 2 - halfWidthTimesTwo * 41 / 100 * 2;
    return dx <= halfWidthTimesTwo && dy <= halfWidthTimesTwo && dx + dy <= cut;
}

// 4 x 7 capital letters of "STOP", one bit per pixel, rows top to bottom; drawn smeared one
// pixel to the right, as a bold face is, so the strokes are two pixels wide.
constexpr unsigned char StopLetters[4][7] = {
    {0b0111, 0b1000, 0b1000, 0b0110, 0b0001, 0b0001, 0b1110}, // S
    {0b1111, 0b0100, 0b0100, 0b0100, 0b0100, 0b0100, 0b0100}, // T
    {0b0110, 0b1001, 0b1001, 0b1001, 0b1001, 0b1001, 0b0110}, // O
    {0b1110, 0b1001, 0b1001, 0b1110, 0b1000, 0b1000, 0b1000}, // P
};

void drawExclamation(DeviceContext& dc, int left, int top) {
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            if (inDisc(x, y, 30)) {
                dc.setPixel(left + x, top + y, inDisc(x, y, 27) ? colors::Yellow : colors::Black);
            }
        }
    }
    // The mark: a bar narrowing towards its foot, then the dot.
    const Brush black = solidBrush(colors::Black);
    dc.fillRect(Rect{left + 14, top + 6, left + 18, top + 14}, black);
    dc.fillRect(Rect{left + 15, top + 14, left + 17, top + 20}, black);
    dc.fillRect(Rect{left + 14, top + 22, left + 18, top + 26}, black);
}

void drawStop(DeviceContext& dc, int left, int top) {
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            if (!inOctagon(x, y, 31)) {
                continue;
            }
            Color c = colors::Black;
            if (inOctagon(x, y, 29)) {
                c = inOctagon(x, y, 26) ? colors::Red : colors::White;
            }
            dc.setPixel(left + x, top + y, c);
        }
    }
    // "STOP" in white: letters 5 pixels wide with the smear, one pixel apart.
    const Brush white = solidBrush(colors::White);
    const int pitch = 6;
    const int textLeft = left + (IconSize - (4 * pitch - 1)) / 2;
    const int textTop = top + (IconSize - 7) / 2;
    for (int letter = 0; letter < 4; ++letter) {
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 4; ++column) {
                if (StopLetters[letter][row] & (0b1000 >> column)) {
                    const int x = textLeft + letter * pitch + column;
                    const int y = textTop + row;
                    dc.fillRect(Rect{x, y, x + 2, y + 1}, white);
                }
            }
        }
    }
}

} // namespace

void drawMessageIcon(DeviceContext& dc, int x, int y, MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return;
    case MessageIcon::Exclamation:
        drawExclamation(dc, x, y);
        return;
    case MessageIcon::Stop:
        drawStop(dc, x, y);
        return;
    }
}

} // namespace platform::classic
