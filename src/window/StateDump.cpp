// The state lines the script driver prints for `dump`.
#include "window/TableWindow.h"

#include <sstream>

namespace mero {

namespace {

// Builds the pile's name, its card count before the colon, then each card bottom to top. For a
// stock holding two cards that print as 5 and 17, the line is "pile stock 2: 5 17". An empty pile
// ends at the colon, as "pile stock 0:".
std::string pileLine(const std::string& name, const CardPile& pile) {
    std::string line = "pile " + name + " " + std::to_string(pile.count) + ":";
    for (int k = 0; k < pile.count; ++k) {
        line += " " + std::to_string(pile.cards[static_cast<std::size_t>(k)]);
    }
    return line;
}

// Each boolean field of the state and option lines prints as 1 or 0.
std::string flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

std::vector<std::string> TableWindow::dumpState() const {
    std::vector<std::string> lines;
    const GameState& cards = game();
    lines.push_back(pileLine("stock", cards.stock()));
    lines.push_back(pileLine("upturned", cards.upturned()));
    // Every one of the MaxWastePiles waste piles gets a line whatever the setting. Piles in play
    // come from the game; the rest come from the controller's leftover piles. With two in play,
    // waste1 and waste2 come from the game and waste3 onward from the leftovers.
    for (int w = 1; w <= MaxWastePiles; ++w) {
        const CardPile& waste = w <= wastePilesInPlay(cards.wastePileCount)
                                    ? cards.wastePile(w)
                                    : controller_.leftoverWastePile(w);
        lines.push_back(pileLine("waste" + std::to_string(w), waste));
    }
    for (int f = 1; f <= FoundationCount; ++f) {
        lines.push_back(pileLine("foundation" + std::to_string(f), cards.foundation(f)));
    }

    // The kind from selectionKindOf goes before the name. That gives "selection 0 none",
    // "selection 1 upturned", or "selection 2 waste3" when waste pile 3's top is selected.
    std::string selected = "none";
    if (game().selection == PileId::Upturned) {
        selected = "upturned";
    } else if (game().selection) {
        selected = "waste" + std::to_string(numberOf(*game().selection));
    }
    lines.push_back("selection " + std::to_string(selectionKindOf(game().selection)) + " " +
                    selected);

    std::ostringstream state;
    // The int{} conversions make the narrow counts and settings print as numbers, not as
    // characters.
    state << "state gameOver=" << flag(game().gameOver) << " dealPending=" << flag(dealPending_)
          << " dragging=" << flag(drag_.dragging) << " flyingBack=" << flag(drag_.flyingBack)
          << " flashing=" << flag(flashing_) << " pairCount=" << int{reminders().pairCount}
          << " reminderGiven=" << flag(reminderGiven_) << " clockRunning=" << flag(clockRunning_)
          << " clockWanted=" << flag(clockWanted_) << " elapsed=" << elapsed()
          << " backName=" << backName_ << " nextBackChange=" << nextBackChange_
          << " difficulty=" << int{settings().difficulty}
          << " wastePileCount=" << int{settings().wastePileCount};
    lines.push_back(state.str());
    lines.push_back("state deal=" + std::to_string(dealNumber()));
    // This line appears only while the controller thinks or plays for the player, so an idle
    // table's dump has no thinking line.
    if (thinking() || playingForPlayer()) {
        lines.push_back(std::string("state thinking=") + (thinking() ? "1" : "0") +
                        " playingForMe=" + (playingForPlayer() ? "1" : "0"));
    }

    const Settings& options = settings();
    std::ostringstream optionLine;
    optionLine << "options changingDeck=" << flag(options.changingDeck)
               << " greenBackground=" << flag(options.greenBackground)
               << " startMaximized=" << flag(options.startMaximized)
               << " handCursor=" << flag(options.handCursor)
               << " hintWindowShown=" << flag(options.hintWindowShown)
               << " dragCards=" << flag(options.dragCards)
               << " autoReminders=" << flag(options.autoReminders);
    lines.push_back(optionLine.str());

    // The hint line is added only when hintDumpLine gives one.
    if (std::optional<std::string> hints = hintDumpLine()) {
        lines.push_back(*hints);
    }
    return lines;
}

} // namespace mero
