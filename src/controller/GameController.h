// The game in play, held once: the rules' state with its undo log, the deal and its number,
// the game as dealt with every move played since, the clock's seconds, the suggested pairs,
// the one thinking job and the line Play for Me plays. Every move, undo and deal is made
// here, and every piece of advice decided; what changed goes out through one notice, and
// what the thinking found through a poll, which the window turns into drawing, menus,
// statistics and messages.
#pragma once

#include "controller/Advice.h"
#include "controller/GameChange.h"
#include "controller/ReminderList.h"
#include "controller/Thinking.h"
#include "game/GameState.h"
#include "game/Move.h"
#include "game/RandomSource.h"
#include "game/StockOrder.h"
#include "game/Verdict.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mero {

// Who made a move: a time the program helped to make is never a record.
enum class Mover : std::uint8_t { Player, Program };

// What Play for Me does next: nothing yet (its move is being thought of, or it is not
// playing), make `move`, or stop, the game or the line being over.
struct PlayForMeNext {
    enum class Kind : std::uint8_t { Wait, Play, Stop };
    Kind kind = Kind::Wait;
    Move move{};
};

class GameController {
public:
    using Listener = std::function<void(const GameChange&)>;

    // The random source shuffles the deals and changes the card back, one sequence per run.
    explicit GameController(std::uint32_t seed);

    // The one listener of the notice; it runs before the call that caused the change returns.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    const GameState& game() const { return state_; }
    // The number of the deal on the table; 0 for a stock laid in a chosen order or by hand.
    std::uint32_t dealNumber() const { return dealNumber_; }
    std::int32_t seconds() const { return seconds_; }
    RandomSource& random() { return random_; }
    // The game as dealt and every move played since, for an analysis after the game; nothing
    // for a position laid by hand.
    const std::optional<GameState>& dealtGame() const { return dealtGame_; }
    const std::vector<Move>& playedMoves() const { return playedMoves_; }
    // The program made a move of this game.
    bool programMoved() const { return programMoved_; }
    // A waste pile out of play: the cards it held when it last was in play. They take no part
    // in the game; the state lines have always shown them.
    const CardPile& leftoverWastePile(int w) const {
        return leftovers_[static_cast<std::size_t>(w - 1)];
    }

    // ---- The deal ----
    // With an order, every deal from now on lays the stock that way (bottom to top) instead
    // of shuffling; without one, the deals shuffle again.
    void setStockOrder(std::optional<StockOrder> order) { stockOrder_ = std::move(order); }
    // The next deal is this number's, once.
    void chooseDeal(std::uint32_t number) { chosenDeal_ = number; }
    // A new game with this many waste piles: the chosen deal, else the laid stock, else a
    // random deal. The seconds start again from 0.
    void deal(int wastePileCount);
    // Lays a position as the game from now on; it has no deal to look back on.
    void lay(const GameState& state);

    // ---- Play ----
    // Picks up the top card of the upturned pile or a waste pile, or puts it down.
    void select(PileId pile) { state_.selection = pile; }
    void clearSelection() { state_.selection.reset(); }
    // Makes the move if the rules allow it; answers with their verdict either way.
    Verdict move(Move move, Mover mover = Mover::Player);
    // Takes the last move back; false when there is none.
    bool undo();
    // Won or lost: the game waits to be ended.
    bool isOver() const;
    // Ends a won or lost game: the notice, then the game is closed. Nothing on a game in play.
    void endIfOver();

    // ---- The clock ----
    // One second of play more; past the largest count it starts again at 1.
    void tick();
    // Puts the clock at a number of seconds, as a test's set-up does.
    void setSeconds(std::int32_t seconds) { seconds_ = seconds; }

    // ---- Suggestions (controller/Suggestions.cpp) ----
    // Every movable card a foundation needs, with that foundation: the upturned card's first,
    // then waste pile by waste pile, each with foundations 1 … 4. False when there is none.
    bool suggest();
    // Best Move's pair alone: the card and where it goes, or the stock alone for a turn.
    void remind(Move move);
    const ReminderList& reminders() const { return reminders_; }
    void forgetReminders() { reminders_.pairCount = 0; }
    // Pair 1 has been flashed: the next one takes its place.
    void dropFirstPair();

    // ---- Thinking (controller/Advising.cpp) ----
    // The advice commands start the one thinking job in place of any before it; the times
    // are the caller's clock, in milliseconds. Its advice is taken by pollThinking.
    // Best Move: the fair player's move in the game as it stands; false on a game over.
    bool bestMove(std::int64_t nowMs);
    // Chances: the chance of winning from here, or the news that nothing can win it.
    void chances(std::int64_t nowMs);
    // Analyse Game: the dealt game replayed by the open solver knowing the stock; false when
    // there is nothing to analyse (a laid position, a move the solver cannot name).
    bool analyseGame(std::int64_t nowMs);
    // Any work as the thinking job: the advice commands use these, and so may a test.
    void startThinking(Thinking::Work work, std::int64_t nowMs);
    void startThinkingInSteps(Thinking::Step step, std::int64_t nowMs);
    bool thinking() const { return thinking_.busy(); }
    std::int64_t thinkingSinceMs() const { return thinking_.startedMs(); }
    // The advice once the job is done, taken once; nothing while it thinks or when idle.
    std::optional<Advice> pollThinking();
    // Drops the job and its advice; a move, undo, deal or laid position does so by itself.
    void cancelThinking() { thinking_.cancel(); }
    // Blocks until the job is done, as a scripted clock wants before it moves.
    void waitForThinking() const { thinking_.waitUntilDone(); }

    // ---- Play for Me and the replay (controller/PlayForMe.cpp) ----
    // Plays the line's moves one a step, or the fair player's choices when it is empty.
    void startPlayingForMe(std::vector<Move> line = {});
    void stopPlayingForMe();
    bool playingForMe() const { return playingForMe_; }
    // One step of Play for Me: the line's next move, or the fair player's, thought of first
    // (the move then comes as the advice of a poll).
    PlayForMeNext playForMeNext(std::int64_t nowMs);
    // A winning line to play out from the start of the next deal.
    void replayAtNextDeal(std::vector<Move> line) { lineToReplay_ = std::move(line); }

private:
    void notify(const GameChange& change);
    // Before the game is replaced: its waste piles in play keep their cards as leftovers.
    void keepLeftovers();
    // The game changed: a question about it is moot, and Play for Me stops.
    void dropAdvice();
    // The fair player's move in the game as it stands, to come as advice of this kind.
    void thinkOfFairMove(Advice::Kind kind, std::int64_t nowMs);

    GameState state_;
    RandomSource random_;
    Listener listener_;
    std::optional<StockOrder> stockOrder_;
    std::uint32_t dealNumber_ = 0;
    std::optional<std::uint32_t> chosenDeal_;
    std::optional<GameState> dealtGame_;
    std::vector<Move> playedMoves_;
    bool programMoved_ = false;
    std::int32_t seconds_ = 0;
    std::array<CardPile, MaxWastePiles> leftovers_{};
    ReminderList reminders_;
    Thinking thinking_;
    bool playingForMe_ = false;
    // The moves Play for Me has still to make: a replayed winning line; empty, the fair
    // player decides each one.
    std::vector<Move> line_;
    std::size_t nextInLine_ = 0;
    std::optional<std::vector<Move>> lineToReplay_;
};

} // namespace mero
