// Reading rank, suit and words from a card code.
#include "game/Card.h"

namespace mero {

// Codes outside 1 … 52, NoCard included, fall back to rank 1 rather than reading past the deck.
std::uint8_t rankOf(Card card) {
    if (card < 1 || card > CardsInDeck) {
        return 1;
    }
    // Card 14 gives (14 − 1) % 13 + 1 = 1, an Ace; card 52 gives 51 % 13 + 1 = 13, a King.
    return static_cast<std::uint8_t>((card - 1) % RanksInSuit + 1);
}

char suitLetterOf(Card card) {
    if (card < 1 || card > CardsInDeck) {
        return 'S';
    }
    static constexpr char SuitLetters[] = {'S', 'H', 'C', 'D'};
    // Integer division picks the block of thirteen: card 27 gives 26 / 13 = 2, so 'C'.
    return SuitLetters[(card - 1) / RanksInSuit];
}

std::string cardWords(std::uint8_t rank) {
    switch (rank) {
    case 1:
        return "n Ace";
    case 8:
        return "n 8";
    case 11:
        return " Jack";
    case 12:
        return " Queen";
    case 13:
        return " King";
    default:
        break;
    }
    if (rank >= 2 && rank <= 10) {
        return " " + std::to_string(rank);
    }
    return "???";
}

} // namespace mero
