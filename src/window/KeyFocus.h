// Where the keyboard's focus frame can stand on the table, and how the arrow keys move it.
#pragma once

#include <cstdint>
#include <vector>

namespace mero {

enum class FocusPile : std::uint8_t { Stock, Upturned, Waste, Foundation };

struct KeyFocus {
    FocusPile pile = FocusPile::Stock;
    int index = 0; // the waste pile or foundation, from 1; 0 for the stock and the upturned pile
    bool operator==(const KeyFocus&) const = default;
};

enum class FocusStep : std::uint8_t { Left, Right, Up, Down };

// A pile the frame can stand on, with the x of its left edge on the table.
struct FocusPlace {
    KeyFocus focus;
    int x = 0;
};

// The rows of the table from top to bottom, each from left to right.
using FocusRows = std::vector<std::vector<FocusPlace>>;

// The rows of a table with `wastePiles` waste piles in play: the foundations; the upturned
// pile and the waste piles; the stock. `xOf` gives a pile's x.
template <typename XOf>
FocusRows focusRows(int wastePiles, int foundations, XOf xOf) {
    FocusRows rows(3);
    for (int f = 1; f <= foundations; ++f) {
        const KeyFocus focus{FocusPile::Foundation, f};
        rows[0].push_back({focus, xOf(focus)});
    }
    const KeyFocus upturned{FocusPile::Upturned, 0};
    rows[1].push_back({upturned, xOf(upturned)});
    for (int w = 1; w <= wastePiles; ++w) {
        const KeyFocus focus{FocusPile::Waste, w};
        rows[1].push_back({focus, xOf(focus)});
    }
    const KeyFocus stock{FocusPile::Stock, 0};
    rows[2].push_back({stock, xOf(stock)});
    return rows;
}

// Left and right go to the neighbour in the row and stop at its ends; up and down go to the
// nearest pile of the next row that has one (the left one of two as near). A focus no longer
// on the table (a waste pile out of play) starts again at the stock.
KeyFocus stepFocus(const FocusRows& rows, KeyFocus from, FocusStep step);

} // namespace mero
