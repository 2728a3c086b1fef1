// The card code and what can be read from it: rank, suit letter, the rank in words and
// as an abbreviation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mero {

// 1 … 52 in suit blocks of thirteen (spades, hearts, clubs, diamonds), Ace 1 to King 13
// within a block; 0 means no card. The code is also the number of the card's face bitmap.
using Card = std::uint8_t;

inline constexpr Card NoCard = 0;
inline constexpr int CardsInDeck = 52;
inline constexpr int RanksInSuit = 13;

// Indexed by rank 1 … 13; entry 0 is unused so that `RankAbbrev[rank]` reads naturally.
inline constexpr std::array<std::string_view, 14> RankAbbrev = {"",  "A", "2", "3",  "4", "5", "6",
                                                                "7", "8", "9", "10", "J", "Q", "K"};

// Rank 1 … 13 of a card; any code outside 1 … 52 reads as rank 1.
std::uint8_t rankOf(Card card);

// 'S', 'H', 'C' or 'D'; any code outside 1 … 52 reads as 'S'.
char suitLetterOf(Card card);

// The rank in words, made to follow the article "a": "n Ace", " 7", "n 8", " Jack".
// Any rank outside 1 … 13 gives "???".
std::string cardWords(std::uint8_t rank);

} // namespace mero
