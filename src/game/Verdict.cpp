// The words of a refused move.
#include "game/Verdict.h"

#include "game/Card.h"

namespace mero {

// Three refusals have words; every other refusal, None included, gives the empty string, so the
// player hears only a beep or nothing.
std::string refusalText(const Verdict& verdict) {
    switch (verdict.refusal) {
    case Refusal::UpturnedWaiting:
        return "You must do something with the upturned card";
    case Refusal::WrongRank:
        // The rank's words are joined straight after "a", with no space added here.
        return "Next card on this pile is a" + cardWords(verdict.neededRank);
    case Refusal::FoundationFull:
        return "This pile is full!";
    default:
        return {};
    }
}

} // namespace mero
