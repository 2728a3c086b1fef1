// The game in play, held once: the rules' state with its undo log, the deal and its number,
// the game as dealt with every move played since, and the clock's seconds. Every move, undo
// and deal is made here; what changed goes out through one notice, which the window turns
// into drawing, menus, statistics and messages.
#pragma once

#include "controller/GameChange.h"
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

private:
    void notify(const GameChange& change);
    // Before the game is replaced: its waste piles in play keep their cards as leftovers.
    void keepLeftovers();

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
};

} // namespace mero
