// Moves told in words, as the look back at a lost game names them.
#include "window/MoveInWords.h"

#include "game/GameState.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

TEST(MoveInWords, NamesTheCardAndWhereItGoes) {
    GameState game;
    game.wastePileCount = 4;
    game.pile(PileId::Stock).push(20);    // the Seven of hearts
    game.pile(PileId::Upturned).push(33); // the Seven of clubs
    game.pile(wastePileId(3)).push(52);   // the King of diamonds
    struct Case {
        Move move;
        const char* words;
    };
    const Case cases[] = {
        {Move::upturnedToWaste(2), "the Seven of clubs to waste pile 2"},
        {Move::toFoundation(PileId::Upturned, 4), "the Seven of clubs to foundation 4"},
        {Move::toFoundation(wastePileId(3), 1), "the King of diamonds to foundation 1"},
        {Move::turnStock(), "the Seven of hearts turned from the stock"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moveInWords(game, c.move), c.words);
    }
    EXPECT_EQ(cardInWords(1), "the Ace of spades");
    EXPECT_EQ(cardInWords(NoCard), "no card");
}

} // namespace
} // namespace mero
