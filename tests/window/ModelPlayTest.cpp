// A seeded player drives the real table window with presses and drags chosen from the game
// model's legal and illegal moves, over many deals on every difficulty, and checks after every
// step that the window's game is the model's and that the table drawn shows it.
//
// MERO_MODEL_PLAY_GAMES sets the number of games (tools/soak-model-play runs thousands).
#include "TableHarness.h"
#include "game/DealNumber.h"
#include "game/Rules.h"
#include "support/SequenceRank.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

namespace mero {
namespace {

using testing_support::TableHarness;

// Number of games when MERO_MODEL_PLAY_GAMES is unset, unreadable or not positive.
constexpr long DefaultGames = 9;
// Caps each game's loop, so a game that never reaches gameOver still ends; it is well above the
// largest undoAt of 59.
constexpr int MaxStepsPerGame = 160;

// strtol returns 0 for text with no leading digits, so "abc", "0" and "-5" all give DefaultGames,
// while "2000" gives 2000.
long gamesToPlay() {
    const char* text = std::getenv("MERO_MODEL_PLAY_GAMES");
    if (text == nullptr) {
        return DefaultGames;
    }
    const long games = std::strtol(text, nullptr, 10);
    return games > 0 ? games : DefaultGames;
}

// Names a move by its pile indexes, for instance "0->3"; it goes into lastAction_ and so into
// every violation message.
std::string describe(Move move) {
    return std::to_string(indexOf(move.from)) + "->" + std::to_string(indexOf(move.to));
}

class ModelPlay : public TableHarness {
protected:
    // The fixture starts with no stock order; each game sets its own. If the stored settings have
    // auto reminders on, the command toggles them off, so every game runs with them off.
    void SetUp() override {
        TableHarness::SetUp();
        start();
        // Every dialog the game opens (a refusal, the end of a game, the records) is answered.
        harness().backend().setMissingAnswerHandler(
            [this](platform::Window&, const std::string&) { harness().answer("OK", "Pat"); });
        if (window().settings().autoReminders) {
            harness().command(command::AutoReminders);
        }
    }

    // Every violation is counted, but only the first ten are kept as text, each tagged with its
    // game and step.
    void violation(const std::string& what) {
        ++violations_;
        if (reported_.size() < 10) {
            reported_.push_back("game " + std::to_string(games_) + " step " +
                                std::to_string(step_) + ": " + what);
        }
    }

    // The window's game against the model's, and the drawn table against the window's game.
    void compare(const GameState& model) {
        const GameState& game = window().game();
        if (!(game == model)) {
            violation("the window's game differs from the model's after " + lastAction_);
        }
        // Indexed by card number 1 to CardsInDeck, so index 0 stays unused; each card in a
        // compared pile adds one.
        std::array<int, CardsInDeck + 1> seen{};
        // Waste piles numbered above the difficulty's count are not in play and are left out of
        // both checks.
        const int n = wastePilesInPlay(game.wastePileCount);
        for (int i = 0; i < PileIdCount; ++i) {
            const auto id = static_cast<PileId>(i);
            if (isWastePile(id) && numberOf(id) > n) {
                continue;
            }
            const CardPile& cards = game.pile(id);
            const Pile drawn = window().table().pile(id);
            if (drawn.count != cards.count) {
                violation("pile " + std::to_string(i) + " is drawn with another count");
            }
            for (int k = 0; k < cards.count; ++k) {
                const Card card = cards.cards[static_cast<std::size_t>(k)];
                ++seen[card];
                // Drawn cards sit in slots from 1 upward, so card k is slot k + 1; the k <
                // drawn.count guard avoids reading past the drawn pile when the counts already
                // differ.
                if (k < drawn.count && drawn.slots[static_cast<std::size_t>(k + 1)].card != card) {
                    violation("pile " + std::to_string(i) + " is drawn with another card");
                }
                // Position k + 1 on a foundation must hold the rank that sequenceRank gives for
                // that foundation and position.
                if (isFoundation(id) && rankOfCard(card) != sequenceRank(numberOf(id), k + 1)) {
                    violation("foundation " + std::to_string(numberOf(id)) + " out of sequence");
                }
            }
        }
        // A count of 0 means a card is missing and 2 means it is laid twice; exactly one is
        // required for every card.
        for (int card = 1; card <= CardsInDeck; ++card) {
            if (seen[static_cast<std::size_t>(card)] != 1) {
                violation("card " + std::to_string(card) + " lies " +
                          std::to_string(seen[static_cast<std::size_t>(card)]) + " times");
            }
        }
        // With 46 cards left in the stock, the status must read exactly "Cards: 46".
        const std::string status = "Cards: " + std::to_string(game.stock().count);
        if (window().cardsStatus()->text() != status) {
            violation("the status line reads " + window().cardsStatus()->text());
        }
    }

    // Where a press picks up the top card of a pile, or a click lands on it.
    platform::Point pointOn(PileId id) {
        // The stock and the upturned pile have fixed points; other piles are found by their number
        // among the waste piles or the foundations.
        if (id == PileId::Stock) {
            return stockPoint();
        }
        if (id == PileId::Upturned) {
            return upturnedPoint();
        }
        return isWastePile(id) ? wastePoint(numberOf(id)) : foundationPoint(numberOf(id));
    }

    // A press on the selected pile again puts the card down.
    void putSelectionDown() {
        // Called after every step, so the next step does not begin with a card left picked up by a
        // refused click move.
        if (const std::optional<PileId> selected = window().game().selection) {
            click(pointOn(*selected));
        }
    }

    void perform(Move move, bool dragging) {
        lastAction_ = (dragging ? "drag " : "clicks ") + describe(move);
        // Turning the stock is a single click in both modes, never a drag.
        if (move == Move::turnStock()) {
            click(stockPoint());
            return;
        }
        if (!dragging) {
            click(pointOn(move.from));
            click(pointOn(move.to));
            return;
        }
        // The card's image is carried so that it covers the place the target is hit in.
        const CardSlot from = topSlot(window().table().pile(move.from));
        const Pile target = window().table().pile(move.to);
        const platform::Point grab = pointOn(move.from);
        const int dx = topSlot(target).x + target.dx - from.x;
        const int dy = topSlot(target).y + target.dy - from.y;
        const platform::Point to{grab.x + dx, grab.y + dy};
        harness().press(grab);
        // A halfway move before the final move and release, so the window sees a drag in progress
        // and not a jump.
        harness().move({grab.x + dx / 2, grab.y + dy / 2});
        harness().move(to);
        harness().release(to);
    }

    // Moves the model refuses that a player can still try: the stock pressed again, a card
    // the foundation does not take, a waste card dropped on another waste pile.
    std::vector<Move> refusedMoves(const GameState& model, bool dragging) {
        std::vector<Move> refused;
        // Included only when the rules refuse the turn in the current position.
        if (!check(model, Move::turnStock()).allowed()) {
            refused.push_back(Move::turnStock());
        }
        const int n = wastePilesInPlay(model.wastePileCount);
        // s = 0 stands for the upturned pile and 1 to n for the waste piles in play; empty piles
        // are skipped because there is no card to move.
        for (int s = 0; s <= n; ++s) {
            const PileId source = s == 0 ? PileId::Upturned : wastePileId(s);
            if (model.pile(source).empty()) {
                continue;
            }
            for (int f = 1; f <= FoundationCount; ++f) {
                if (!check(model, Move::toFoundation(source, f)).allowed()) {
                    refused.push_back(Move::toFoundation(source, f));
                }
            }
            // Only in drag mode and only from a waste pile: the target is the next waste pile,
            // wrapping, so with n = 4 pile 4 drops onto pile 1.
            if (dragging && s != 0) {
                refused.push_back(Move{source, wastePileId(s % n + 1)});
            }
        }
        return refused;
    }

    void playOneGame(std::mt19937& random) {
        // Game 0 plays deal 1, and the difficulty cycles 0, 1, 2 by game. The difficulty command
        // is picked by its offset from Easy.
        const auto number = static_cast<std::uint32_t>(games_ + 1);
        const int difficulty = static_cast<int>(games_ % 3);
        const StockOrder order = stockForDeal(number);
        window().setStockOrder(order);
        harness().command(command::Easy + difficulty);
        // A random bit picks click or drag play for the whole game; DragCards is toggled only when
        // the window's setting differs.
        const bool dragging = random() % 2 == 0;
        if (window().settings().dragCards != dragging) {
            harness().command(command::DragCards);
        }
        // The model starts from the same stock order and the waste pile count for the same
        // difficulty, so it is the window's deal; step 0 checks that.
        const GameState dealt = dealtState(order, wastePileCountFor(difficulty));
        GameState model = dealt;
        step_ = 0;
        lastAction_ = "the deal";
        compare(model);

        // Values 0 to 59; 0 never matches because steps count from 1, and a game that ends before
        // undoAt skips the full undo.
        const int undoAt = static_cast<int>(random() % 60);
        for (step_ = 1; step_ <= MaxStepsPerGame && !model.gameOver; ++step_) {
            if (step_ == undoAt) {
                // Undoes in both the window and the model until the model's log is empty, counting
                // each undo as a move, then checks the window against the untouched deal.
                while (!model.undoLog.empty()) {
                    harness().command(command::Undo);
                    undo(model);
                    ++moves_;
                }
                lastAction_ = "undo back to the deal";
                if (!(window().game() == dealt)) {
                    violation("undo back to the deal does not give the dealt game");
                }
            }
            const MoveList legal = legalMoves(model);
            const std::vector<Move> refused = refusedMoves(model, dragging);
            // Roll 0 (one in ten) undoes; rolls 1 and 2 try a refused move, as does any roll when
            // there is no legal move; with neither kind of move the game stops.
            const unsigned roll = random() % 10;
            if (roll == 0) {
                lastAction_ = "undo";
                harness().command(command::Undo);
                undo(model);
            } else if ((roll < 3 || legal.empty()) && !refused.empty()) {
                // A refused move is not applied to the model, so the compare that follows checks
                // that the window left its game unchanged.
                perform(refused[random() % refused.size()], dragging);
            } else if (!legal.empty()) {
                const Move move =
                    legal[static_cast<int>(random() % static_cast<unsigned>(legal.size()))];
                perform(move, dragging);
                // The model follows the same legal move, and endGame marks a won or lost model as
                // over, which ends the loop.
                apply(model, move);
                if (isWon(model) || isLost(model)) {
                    endGame(model);
                }
            } else {
                break;
            }
            ++moves_;
            putSelectionDown();
            compare(model);
        }
        // Incremented only here, so the next game gets the next deal number and difficulty.
        ++games_;
    }

    // Both the index of the game in play and the count of games finished.
    long games_ = 0;
    long moves_ = 0;
    long violations_ = 0;
    int step_ = 0;
    // Names the last action in violation messages.
    std::string lastAction_;
    // The first ten violation messages, printed after the run.
    std::vector<std::string> reported_;
};

TEST_F(ModelPlay, TheWindowPlaysExactlyAsTheModelOnEveryDifficulty) {
    // A fixed seed makes every run choose the same games, modes and moves, so a reported game and
    // step can be replayed.
    std::mt19937 random(20240611);
    const long games = gamesToPlay();
    while (games_ < games) {
        playOneGame(random);
    }
    std::ostringstream summary;
    summary << "games " << games_ << " moves " << moves_ << " violations " << violations_;
    std::cout << summary.str() << "\n";
    for (const std::string& line : reported_) {
        std::cout << "  " << line << "\n";
    }
    // The summary is printed whether or not there were violations; any violation fails the test.
    EXPECT_EQ(violations_, 0) << summary.str();
}

} // namespace
} // namespace mero
