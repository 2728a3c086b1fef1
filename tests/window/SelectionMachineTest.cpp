// The selection state machine of click moves, as a table: what a press does in each state.
#include "TableHarness.h"

namespace mero::testing_support {
namespace {

struct PressCase {
    const char* name;
    std::vector<std::string> before; // presses that lead to the state
    std::string press;               // the press under test
    // In these cases 0 means nothing selected, 1 the upturned card and 2 a waste card.
    int selection;                   // the selection kind afterwards
    std::string selectedPile;        // the `dump` name of the selected pile, "none"
    bool beep;
    std::string pileAfter; // a `dump` pile line to expect afterwards ("" for none)
};

class SelectionMachine : public TableHarness, public ::testing::WithParamInterface<PressCase> {
protected:
    // "waste3" gives waste pile 3 and "foundation2" foundation 2 from the text after the prefix;
    // any other name is read as a foundation.
    platform::Point pointOf(const std::string& target) {
        if (target == "stock") {
            return stockPoint();
        }
        if (target == "upturned") {
            return upturnedPoint();
        }
        if (target.rfind("waste", 0) == 0) {
            return wastePoint(std::stoi(target.substr(5)));
        }
        return foundationPoint(std::stoi(target.substr(10)));
    }
};

TEST_P(SelectionMachine, PressLeadsToTheNextState) {
    const PressCase& c = GetParam();
    // The 3, 5 and 7 of clubs fit no foundation after the deal.
    start(stockTurning({29, 31, 33}));
    for (const std::string& target : c.before) {
        click(pointOf(target));
    }
    // Drops the events of the lead-up presses, so the beep check sees only the press under test.
    harness().takeEvents();
    click(pointOf(c.press));
    const std::vector<std::string> events = harness().takeEvents();
    const std::vector<std::string> dump = window().dumpState();
    EXPECT_EQ(dump[12], "selection " + std::to_string(c.selection) + " " + c.selectedPile)
        << eventLog();
    EXPECT_EQ(sawEvent(events, "beep"), c.beep) << eventLog();
    if (!c.pileAfter.empty()) {
        // The expected pile line is searched for among all dump lines.
        EXPECT_TRUE(sawEvent(dump, c.pileAfter)) << c.pileAfter;
    }
}

// Each case is named by its name field. A case's before list builds the state: "stock, upturned,
// waste1" puts card 29 on waste pile 1, and a further press on waste1 selects it. In the case with
// two waste piles, waste1 holds 29 and waste2 holds 31, and the press on waste2 moves only the
// selection, leaving "pile waste1 1: 29". The stock press case shows the selection cleared and 31
// turned onto the upturned pile.
INSTANTIATE_TEST_SUITE_P(
    Presses, SelectionMachine,
    ::testing::Values(
        PressCase{"UpturnedCardIsSelected", {"stock"}, "upturned", 1, "upturned", false, ""},
        PressCase{"SelectedUpturnedCardPressedAgainIsCancelled",
                  {"stock", "upturned"},
                  "upturned",
                  0,
                  "none",
                  false,
                  ""},
        PressCase{"EmptyUpturnedPileBeeps", {}, "upturned", 0, "none", true, ""},
        PressCase{"UpturnedCardGoesOntoAnEmptyWastePile",
                  {"stock", "upturned"},
                  "waste3",
                  0,
                  "none",
                  false,
                  "pile waste3 1: 29"},
        PressCase{"UpturnedCardGoesOntoAnyWasteCard",
                  {"stock", "upturned", "waste1", "stock", "upturned"},
                  "waste1",
                  0,
                  "none",
                  false,
                  "pile waste1 2: 29 31"},
        PressCase{"WasteCardIsSelected",
                  {"stock", "upturned", "waste1"},
                  "waste1",
                  2,
                  "waste1",
                  false,
                  ""},
        PressCase{"SelectedWastePilePressedAgainIsCancelled",
                  {"stock", "upturned", "waste1", "waste1"},
                  "waste1",
                  0,
                  "none",
                  false,
                  ""},
        PressCase{"SecondWastePileOnlyMovesTheSelection",
                  {"stock", "upturned", "waste1", "stock", "upturned", "waste2", "waste1"},
                  "waste2",
                  2,
                  "waste2",
                  false,
                  "pile waste1 1: 29"},
        PressCase{"EmptyWastePileWithAWasteCardSelectedBeeps",
                  {"stock", "upturned", "waste1", "waste1"},
                  "waste2",
                  2,
                  "waste1",
                  true,
                  ""},
        PressCase{"EmptyWastePileWithNothingSelectedBeeps", {}, "waste2", 0, "none", true, ""},
        PressCase{"SelectionMovesFromAWasteCardToTheUpturnedCard",
                  {"stock", "upturned", "waste1", "stock", "waste1"},
                  "upturned",
                  1,
                  "upturned",
                  false,
                  ""},
        PressCase{"StockPressWithAWasteCardSelectedClearsItAndTurns",
                  {"stock", "upturned", "waste1", "waste1"},
                  "stock",
                  0,
                  "none",
                  false,
                  "pile upturned 1: 31"},
        PressCase{"FoundationWithNothingSelectedDoesNothing",
                  {},
                  "foundation1",
                  0,
                  "none",
                  false,
                  "pile foundation1 1: 1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mero::testing_support
