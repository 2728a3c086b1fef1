// The texts of the hint window's rows and of the pile sequence dialog: a foundation's whole
// counting sequence with an ampersand before the rank it needs next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mero {

inline constexpr int HintRowCount = 4;
// A marker past the last cell: the foundation is full and no rank is marked.
inline constexpr std::uint8_t NoHintMarker = 14;

// Row `row` (1 … 4) of the hint window: 13 cells of two characters, "10" taking the place
// of its cell's leading space, with "&" before cell `marker` (1 … 13; any other value marks
// nothing). Without the ampersand it is 26 characters long, the last a space.
std::string hintRowText(int row, int marker);

// The marked card of a row text, to be drawn again over the row: where the ampersand is
// (1-based; 0 for none) and the text from it, "&10" when the marked card is "10", else the
// ampersand and one character.
struct MarkedCell {
    std::size_t position = 0;
    std::string text;
};
MarkedCell markedCell(const std::string& rowText);

// The pile sequence dialog's two lines for foundation `step` holding `cardCount` cards.
std::string pileSequenceHeadline(int step);
std::string pileSequenceText(int step, int cardCount);

} // namespace mero
