// The table on the headless backend with helpers for the hint window: its cells on screen,
// its place relative to the table, and the moves the tests need.
#pragma once

#include "hints/HintWindow.h"
#include "window/TableHarness.h"

namespace mero::testing_support {

class HintFixture : public TableHarness {
protected:
    // The open hint window, or nullptr.
    HintWindow* hint() {
        HintWindow* open = window().hintWindow();
        return open != nullptr && open->isCreated() ? open : nullptr;
    }
    Settings& settings() { return window().settings(); }
    void showHints() { harness().command(command::ShowHintWindow); }

    // Cells of the 8 x 16 fixed font inside the 2-pixel margin; row and cell from 1.
    static platform::Rect cellRect(int row, int cell, int cells) {
        const int left = 2 + 8 * (cell - 1);
        const int top = 2 + 16 * (row - 1);
        return {left, top, left + 8 * cells, top + 16};
    }
    // The part of a row the client area shows.
    platform::Rect rowRect(int row) {
        platform::Rect rect = cellRect(row, 1, 26);
        rect.right = std::min(rect.right, hint()->clientRect().right - 2);
        return rect;
    }

    static bool hasInk(const platform::Bitmap& picture, const platform::Rect& rect,
                       platform::Color color) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (picture.pixel(x, y) == color) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool onlyBlackOnWhite(const platform::Bitmap& picture, const platform::Rect& rect) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                const platform::Color pixel = picture.pixel(x, y);
                if (pixel != platform::colors::Black && pixel != platform::colors::White) {
                    return false;
                }
            }
        }
        return true;
    }

    // The hint window's outer corner in the table window's client coordinates.
    platform::Point hintOffset() {
        const platform::Rect outer = hint()->windowRect();
        return window().screenToClient({outer.left, outer.top});
    }
    // The player drags the title bar so that the outer corner lands on a table client point.
    void dragHintTo(platform::Point tableClientPoint) {
        platform::InputEvent moved;
        moved.type = platform::InputType::Moved;
        moved.window = hint()->handle();
        moved.position = window().clientToScreen(tableClientPoint);
        harness().backend().inject(moved);
        harness().settle();
    }

    // The hearts 2 to King, which fill foundation 1 when turned in this order.
    static std::vector<Card> heartsTwoToKing() {
        std::vector<Card> cards;
        for (int card = 15; card <= 26; ++card) {
            cards.push_back(static_cast<Card>(card));
        }
        return cards;
    }
    void fillFoundationOne() {
        for (int card = 0; card < 12; ++card) {
            turnOntoFoundation(1);
        }
    }
};

} // namespace mero::testing_support
