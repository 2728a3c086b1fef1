// The answer to a proposed move: allowed, or the reason it is refused.
#pragma once

#include <cstdint>
#include <string>

namespace mero {

enum class Refusal : std::uint8_t {
    None = 0,
    // The stock is pressed while the card turned last still waits to be played.
    UpturnedWaiting,
    // The foundation needs another rank (Verdict::neededRank).
    WrongRank,
    FoundationFull,
    // The stock has no card left to turn: a beep, nothing said.
    StockEmpty,
    // The source pile has no card to give.
    SourceEmpty,
    // Not one of the game's moves (for example onto the stock, or waste pile to waste pile),
    // or a pile out of play.
    NotAMove,
    GameOver,
};

struct Verdict {
    Refusal refusal = Refusal::None;
    std::uint8_t neededRank = 0; // with WrongRank: the rank the foundation needs

    bool allowed() const { return refusal == Refusal::None; }
    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// The words the player is told, as the message box shows them; empty for a refusal that
// passes in silence (or with a beep alone).
std::string refusalText(const Verdict& verdict);

} // namespace mero
