// The 52 card faces: the frame and corner indices every card shares, the pip cards, the
// Aces, and (in CourtCards) the Jacks, Queens and Kings.
#pragma once

#include "ArtLibrary.h"
#include "IndexedImage.h"

namespace artgen {

inline constexpr int CardWidth = 62;
inline constexpr int CardHeight = 88;

enum class Suit { Spades, Hearts, Clubs, Diamonds };

// Card codes run in blocks of thirteen: spades, hearts, clubs, diamonds; Ace 1 .. King 13.
inline Suit suitOf(int card) {
    return static_cast<Suit>((card - 1) / 13);
}
inline int rankOf(int card) {
    return (card - 1) % 13 + 1;
}
inline bool isRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}
const char* suitName(Suit suit);

// The colour of a suit's pips and indices: pure red or black.
std::uint8_t inkOf(Suit suit);

// White card with the one-pixel black frame.
IndexedImage blankCard();

// Rank and suit in the top-left corner and, turned over, in the bottom-right one.
void drawCornerIndices(IndexedImage& card, const ArtLibrary& art, int rank, Suit suit);

// The grid of a suit's pip ("pip", "index" or "ace") in the suit's ink.
IndexedImage suitPicture(const ArtLibrary& art, const char* kind, Suit suit);

// Any card 1..52, drawn in palette colours.
IndexedImage drawCardFace(const ArtLibrary& art, int card);

// Whether the resource of this card is a 16-colour image (the others have two colours).
bool isSixteenColourCard(int card);

} // namespace artgen
