/*
 * Turns cards and moves into English phrases. cardInWords picks the rank word by rank and the suit
 * word by suit letter; moveInWords reads the moved card from the top of the source pile in the
 * state before the move.
 */
#include "window/MoveInWords.h"

#include <array>
#include <string_view>

namespace mero {
namespace {

// Entry 0 is empty so ranks 1 to 13 index directly, with 1 giving "Ace".
constexpr std::array<std::string_view, 14> RankWords = {"",     "Ace",  "Two",   "Three", "Four",
                                                        "Five", "Six",  "Seven", "Eight", "Nine",
                                                        "Ten",  "Jack", "Queen", "King"};

// Any letter other than H, C or D gives "spades".
std::string_view suitWords(char letter) {
    switch (letter) {
    case 'H':
        return "hearts";
    case 'C':
        return "clubs";
    case 'D':
        return "diamonds";
    default:
        return "spades";
    }
}

} // namespace

std::string cardInWords(Card card) {
    if (card == NoCard) {
        return "no card";
    }
    return "the " + std::string(RankWords[rankOf(card)]) + " of " +
           std::string(suitWords(suitLetterOf(card)));
}

std::string moveInWords(const GameState& before, Move move) {
    const std::string card = cardInWords(before.pile(move.from).top());
    // A stock move names no destination.
    if (move.from == PileId::Stock) {
        return card + " turned from the stock";
    }
    if (isWastePile(move.to)) {
        return card + " to waste pile " + std::to_string(numberOf(move.to));
    }
    // Any destination that is not a waste pile is taken to be a foundation.
    return card + " to foundation " + std::to_string(numberOf(move.to));
}

} // namespace mero
