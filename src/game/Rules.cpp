// The game's one set of rules.
#include "game/Rules.h"

namespace mero {
namespace {

// Only the upturned pile and waste piles in play can give a card; a waste pile past the count in
// play is never a source.
bool isSource(const GameState& state, PileId id) {
    return id == PileId::Upturned ||
           (isWastePile(id) && numberOf(id) <= wastePilesInPlay(state.wastePileCount));
}

// A refusal carries rank 0; only WrongRank names the rank needed.
Verdict refuse(Refusal refusal) {
    return Verdict{refusal, 0};
}

// The reasons are tested in the order source, fullness, empty source, rank. Foundation 3 topped by
// a Queen needs 12 + 3 − 13 = 2.
Verdict checkFoundation(const GameState& state, Move move) {
    if (!isSource(state, move.from)) {
        return refuse(Refusal::NotAMove);
    }
    const int f = numberOf(move.to);
    if (isFoundationFull(state, f)) {
        return refuse(Refusal::FoundationFull);
    }
    const CardPile& source = state.pile(move.from);
    if (source.empty()) {
        return refuse(Refusal::SourceEmpty);
    }
    const std::uint8_t need = nextNeeded(state, f);
    if (rankOfCard(source.top()) != need) {
        return Verdict{Refusal::WrongRank, need};
    }
    return {};
}

// The same test as checkFoundation without the reasons, shared by legalMoves and isLost.
bool fits(const GameState& state, PileId source, int f) {
    const CardPile& pile = state.pile(source);
    return !pile.empty() && !isFoundationFull(state, f) &&
           rankOfCard(pile.top()) == nextNeeded(state, f);
}

} // namespace

bool isFoundationFull(const GameState& state, int i) {
    return state.foundation(i).count >= FullFoundation;
}

std::uint8_t nextNeeded(const GameState& state, int i) {
    // One subtraction is enough: the top rank is at most 13 and the step at most 4.
    auto rank = static_cast<std::uint8_t>(rankOfCard(state.foundation(i).top()) + i);
    // Foundation 4 topped by a 10 gives 14, over 13, so it needs 14 − 13 = 1, an Ace.
    if (rank > RanksInSuit) {
        rank = static_cast<std::uint8_t>(rank - RanksInSuit);
    }
    return rank;
}

Verdict check(const GameState& state, Move move) {
    if (state.gameOver) {
        return refuse(Refusal::GameOver);
    }
    // The stock turn is tested first; the waiting upturned card is reported before the empty
    // stock.
    if (move.from == PileId::Stock && move.to == PileId::Upturned) {
        if (!state.upturned().empty()) {
            return refuse(Refusal::UpturnedWaiting);
        }
        if (state.stock().empty()) {
            return refuse(Refusal::StockEmpty);
        }
        return {};
    }
    if (isFoundation(move.to)) {
        return checkFoundation(state, move);
    }
    // isSource also accepts the upturned pile as a target, so the last test keeps upturned to
    // upturned out.
    if (move.from == PileId::Upturned && isSource(state, move.to) && move.to != move.from) {
        if (state.upturned().empty()) {
            return refuse(Refusal::SourceEmpty);
        }
        return {};
    }
    return refuse(Refusal::NotAMove);
}

MoveList legalMoves(const GameState& state) {
    MoveList list;
    if (state.gameOver) {
        return list;
    }
    // The list has room for MaxLegalMoves, the most this can add: 1 + n + (1 + n) × 4 with n at
    // most 6.
    const auto add = [&list](Move move) { list.moves[list.count++] = move; };
    const bool upturnedEmpty = state.upturned().empty();
    // As in check, the stock turns only when no upturned card waits.
    if (upturnedEmpty && !state.stock().empty()) {
        add(Move::turnStock());
    }
    const int n = wastePilesInPlay(state.wastePileCount);
    // Waste moves need an upturned card but no rank, since any card may go on a waste pile.
    if (!upturnedEmpty) {
        for (int w = 1; w <= n; ++w) {
            add(Move::upturnedToWaste(w));
        }
    }
    for (int s = 0; s <= n; ++s) {
        const PileId source = s == 0 ? PileId::Upturned : wastePileId(s);
        for (int f = 1; f <= FoundationCount; ++f) {
            if (fits(state, source, f)) {
                add(Move::toFoundation(source, f));
            }
        }
    }
    return list;
}

void apply(GameState& state, Move move) {
    // pop resets the vacated place to NoCard, so two states with the same cards still compare
    // equal.
    state.pile(move.to).push(state.pile(move.from).pop());
    state.selection.reset();
    // A full log still lets the move happen but does not record it; the limit is three moves for
    // each stock card.
    if (!state.undoLog.full()) {
        state.undoLog.moves[state.undoLog.count++] = move;
    }
}

bool undo(GameState& state) {
    MoveLog& log = state.undoLog;
    if (log.empty()) {
        return false;
    }
    // Undo pops the target and pushes onto the source, reversing apply; the freed log place is
    // reset to a default Move so logs compare equal.
    const Move move = log.moves[--log.count];
    log.moves[log.count] = Move{};
    state.pile(move.from).push(state.pile(move.to).pop());
    state.selection.reset();
    return true;
}

int cardsLeft(const GameState& state) {
    // Foundations are left out: the total is what remains to be played.
    int total = state.stock().count + state.upturned().count;
    for (int w = 1; w <= wastePilesInPlay(state.wastePileCount); ++w) {
        total += state.wastePile(w).count;
    }
    return total;
}

bool isWon(const GameState& state) {
    for (int f = 1; f <= FoundationCount; ++f) {
        if (!isFoundationFull(state, f)) {
            return false;
        }
    }
    return true;
}

bool isLost(const GameState& state) {
    // While the stock holds cards a turn is still possible, so the game is not lost.
    if (!state.stock().empty()) {
        return false;
    }
    const int n = wastePilesInPlay(state.wastePileCount);
    for (int s = 0; s <= n; ++s) {
        const PileId source = s == 0 ? PileId::Upturned : wastePileId(s);
        for (int f = 1; f <= FoundationCount; ++f) {
            if (fits(state, source, f)) {
                return false;
            }
        }
    }
    return true;
}

// The emptied log makes undo return false, and gameOver makes check refuse every move and
// legalMoves return none.
void endGame(GameState& state) {
    state.undoLog = MoveLog{};
    state.selection.reset();
    state.gameOver = true;
}

} // namespace mero
