// The end of a game: a win in record time, a plain win, a loss, and what stays afterwards.
#include "TableHarness.h"
#include "game/Rules.h"
#include "platform/drawing/BmpDecoder.h"

namespace mero::testing_support {
namespace {

// Drives a real window through the harness, then reads back the events it logged, its records and
// its drawn client area.
class EndOfGame : public TableHarness {
protected:
    // Plays the stacked winning game up to its last card, which stays in the stock.
    void playAllButTheLastCard() {
        // Each card of the stacked stock comes with the foundation it goes to; turnOntoFoundation
        // turns it from the stock and plays it there.
        const WinningSequence win = winningSequence();
        // Stops one card short and remembers that card's foundation, so a test can set up the
        // dialog answers before the winning move.
        for (std::size_t i = 0; i + 1 < win.cards.size(); ++i) {
            turnOntoFoundation(win.foundations[i]);
        }
        lastFoundation_ = win.foundations.back();
        // Clears the log so that the indices a test looks up count only from the winning move on.
        harness().takeEvents();
    }
    void playTheLastCard() { turnOntoFoundation(lastFoundation_); }

    // Finds the first event that starts with the given text, since rfind from position 0 can only
    // match a prefix. It returns events.size() when no event matches, which tests compare against
    // to check that an event never came.
    static std::size_t indexOf(const std::vector<std::string>& events, const std::string& start) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].rfind(start, 0) == 0) {
                return i;
            }
        }
        return events.size();
    }

private:
    int lastFoundation_ = 0;
};

TEST_F(EndOfGame, RecordWinAsksTheNameThenShowsRecordsThenTheGameOverPanel) {
    start(stockTurning(winningSequence().cards));
    playAllButTheLastCard();
    // Each modal window stays open a while, so the King animates behind it.
    harness().answer("OK", std::string("Pat"), 600);
    harness().answer("OK", std::nullopt, 600);
    playTheLastCard();

    const std::vector<std::string> events = harness().takeEvents();
    const std::size_t animation = indexOf(events, "timer set 2 150");
    const std::size_t prompt = indexOf(events, "dialog 32514");
    const std::size_t records = indexOf(events, "dialog RECORDS");
    const std::size_t stop = indexOf(events, "timer kill 2");
    // The timer's stop must be in the log; otherwise the order checks below would compare against
    // events.size().
    ASSERT_LT(stop, events.size()) << eventLog();
    EXPECT_LT(animation, prompt) << eventLog();
    EXPECT_LT(prompt, records) << eventLog();
    EXPECT_LT(records, stop) << eventLog();

    EXPECT_TRUE(table().gameOver);
    EXPECT_FALSE(window().clockRunning());
    EXPECT_GE(window().winTick(), 6) << "the animation ticked behind the dialogs";
    const LevelStats& easy = window().records().levels[Easy];
    EXPECT_EQ(easy.games, 1);
    EXPECT_EQ(easy.won, 1);
    // Only the first four characters are checked: the name followed by a space.
    EXPECT_EQ(easy.holder.text().substr(0, 4), "Pat ");

    const platform::Bitmap picture = harness().clientPicture(window());
    const Layout& layout = window().layout();
    // The panel is drawn at gameOverX and gameOverY, so the pixel 100 across and 5 down must match
    // the same pixel of the GAMEOVER bitmap.
    EXPECT_EQ(picture.pixel(layout.gameOverX + 100, layout.gameOverY + 5),
              platform::loadBitmap("GAMEOVER").pixel(100, 5));
    EXPECT_FALSE(menu().isEnabled(command::Undo));
}

TEST_F(EndOfGame, AnimationStopsByItselfAfterAHundredFramesOnThePlainKing) {
    start(stockTurning(winningSequence().cards));
    playAllButTheLastCard();
    // The name dialog stays open for 16000 so the animation runs out on its own. The timer is then
    // killed before the records dialog opens, after 101 ticks.
    harness().answer("OK", std::string("Pat"), 16000);
    harness().answer("OK");
    playTheLastCard();
    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_LT(indexOf(events, "timer kill 2"), indexOf(events, "dialog RECORDS")) << eventLog();
    EXPECT_EQ(window().winTick(), 101);
    std::optional<Pile> king;
    for (int f = 1; f <= 4; ++f) {
        if (topSlot(table().foundation(f)).card == 13) {
            king = table().foundation(f);
        }
    }
    ASSERT_TRUE(king.has_value());
    const platform::Bitmap plainKing = platform::loadBitmap(13);
    const platform::Bitmap picture = harness().clientPicture(window());
    // Samples every third pixel of the card's middle; once the animation has stopped, the King
    // must be drawn as its plain bitmap.
    for (int y = 8; y < 38; y += 3) {
        for (int x = 23; x < 58; x += 3) {
            ASSERT_EQ(picture.pixel(king->x + x, king->y + y), plainKing.pixel(x, y));
        }
    }
}

TEST_F(EndOfGame, WinInExactlyTheFastestTimeIsNoRecord) {
    start(stockTurning(winningSequence().cards));
    // The best time is 1. Turning a card, waiting a second and undoing makes the clock read 1 at
    // the win, which equals the best time and so is no record: the win message shows, no name is
    // asked for, and bestTime stays 1.
    window().records().levels[Easy].bestTime = 1;
    turnCard();
    harness().wait(1000);
    harness().command(command::Undo);
    playAllButTheLastCard();
    ASSERT_EQ(window().elapsed(), 1);
    harness().answer("OK");
    harness().answer("OK");
    playTheLastCard();
    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(events, "messagebox \"Congratulations!\" \"You won!\" exclamation"))
        << eventLog();
    EXPECT_EQ(indexOf(events, "dialog 32514"), events.size());
    EXPECT_LT(indexOf(events, "dialog RECORDS"), events.size());
    EXPECT_EQ(window().records().levels[Easy].bestTime, 1);
}

TEST_F(EndOfGame, AWinThePlayerLeftToTheProgramCountsButIsNoRecord) {
    start(stockTurning(winningSequence().cards));
    playAllButTheLastCard();
    harness().answer("OK");
    harness().answer("OK");
    // The last two moves are handed to the program; the win counts in won, but bestTime stays 0.
    window().startPlayingForPlayer(
        {Move::turnStock(),
         Move::toFoundation(PileId::Upturned, winningSequence().foundations.back())});
    harness().wait(1000);
    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(events, "messagebox \"Congratulations!\" \"You won!\" exclamation"))
        << eventLog();
    EXPECT_EQ(indexOf(events, "dialog 32514"), events.size()) << "no name asked for a record";
    const LevelStats& easy = window().records().levels[Easy];
    EXPECT_EQ(easy.won, 1);
    EXPECT_EQ(easy.bestTime, 0);
}

TEST_F(EndOfGame, TurningTheLastUnplayableCardLosesWithEveryCardLeft) {
    // Cards foundations could take come first; the last seven turned fit nowhere.
    std::vector<Card> order;
    for (int card = 5; card <= CardsInDeck; ++card) {
        const int rank = rankOf(static_cast<Card>(card));
        if (rank == 2 || rank == 4 || rank == 6 || rank == 8) {
            order.push_back(static_cast<Card>(card));
        }
    }
    start(stockTurning(order));
    // Turns StockSize - 1 cards and lays them on the six waste piles in turn; the card turned next
    // fits nowhere and ends the game.
    for (int i = 0; i < StockSize - 1; ++i) {
        turnOntoWaste(1 + i % 6);
    }
    harness().takeEvents();
    harness().answer("OK");
    turnCard();
    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(events, "messagebox \"Sorry\" \"You lost, 48 cards left\" stop"))
        << eventLog();
    EXPECT_EQ(indexOf(events, "dialog RECORDS"), events.size());
    EXPECT_TRUE(table().gameOver);
    EXPECT_EQ(window().records().levels[Easy].games, 1);
    EXPECT_EQ(window().records().levels[Easy].mostCardsLeft, 48);

    // After a loss, Undo only beeps and a click on a waste pile selects nothing.
    harness().command(command::Undo);
    EXPECT_EQ(harness().takeEvents(), std::vector<std::string>{"beep"});
    click(wastePoint(1));
    EXPECT_EQ(table().selection, NothingSelected);
}

TEST_F(EndOfGame, NewGameAfterTheEndDealsAfreshWithoutThePanel) {
    start();
    // Sets the game-over flag directly instead of playing a game to its end.
    changeGame([](GameState& game) { game.gameOver = true; });
    harness().command(command::NewGame);
    EXPECT_FALSE(table().gameOver);
    EXPECT_EQ(table().stock.count, 48);
    EXPECT_EQ(window().cardsStatus()->text(), "Cards: 48");
}

} // namespace
} // namespace mero::testing_support
