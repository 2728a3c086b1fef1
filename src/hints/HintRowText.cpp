// The hint window's row texts and the pile sequence dialog's lines.
#include "hints/HintRowText.h"

#include "game/Card.h"

namespace mero {

namespace {

// Steps forward and wraps past the last rank: with 13 ranks, 12 plus 4 gives 16, which wraps to 3.
int nextInSequence(int rank, int step) {
    rank += step;
    return rank > RanksInSuit ? rank - RanksInSuit : rank;
}

} // namespace

// The row starts at its own rank and counts by it: row 3 reads 3 6 9 12 2 5 8 11 1 4 7 10 13, each
// rank once.
std::string hintRowText(int row, int marker) {
    std::string text;
    int rank = row;
    for (int cell = 1; cell <= RanksInSuit; ++cell) {
        // "10" is the one two-character rank: it eats the space that ended the cell before.
        if (rank == 10 && !text.empty()) {
            text.pop_back();
        }
        // The ampersand follows the space that ended the cell before, so it sits right before the
        // rank; a marker outside 1 … 13 adds none.
        if (marker == cell) {
            text += '&';
        }
        text += RankAbbrev[rank];
        text += ' ';
        rank = nextInSequence(rank, row);
    }
    return text;
}

MarkedCell markedCell(const std::string& rowText) {
    const std::size_t index = rowText.find('&');
    if (index == std::string::npos) {
        return {};
    }
    const std::size_t position = index + 1;
    // The character after the ampersand is '1' for a ten, so the character after that decides; the
    // size test keeps that read inside the text.
    const bool markedTen = rowText.size() > position + 1 && rowText[position + 1] == '0';
    return {position, rowText.substr(index, markedTen ? 3 : 2)};
}

std::string pileSequenceHeadline(int step) {
    return "This pile counts by " + std::to_string(step) + "'s, like this:";
}

// Cells are three spaces apart, and the ampersand falls before the first rank not yet on the pile:
// with 4 cards, before cell 5.
std::string pileSequenceText(int step, int cardCount) {
    std::string text;
    int rank = step;
    for (int cell = 1; cell <= RanksInSuit; ++cell) {
        if (cell == cardCount + 1) {
            text += '&';
        }
        text += RankAbbrev[rank];
        text += "   ";
        rank = nextInSequence(rank, step);
    }
    return text;
}

} // namespace mero
