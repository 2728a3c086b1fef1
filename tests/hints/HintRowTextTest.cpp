// The row texts of the hint window and the two lines of the pile sequence dialog.
#include "hints/HintRowText.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// Checks the text builders behind the hints, with no window involved. Each hint row lists one
// foundation's thirteen ranks in its counting order. A marker number puts an ampersand before that
// rank, and markedCell then finds the ampersand's position and the cell drawn again over it. The
// pile sequence builders give the dialog's headline and a wider, three-space sequence. There the
// second argument is the count already on the foundation, so the marked rank is the one after it.
struct RowCase {
    int row;
    const char* text;
};

class HintRowWithoutMarker : public ::testing::TestWithParam<RowCase> {};

TEST_P(HintRowWithoutMarker, ReadsAsTheFoundationsSequence) {
    const RowCase& c = GetParam();
    EXPECT_EQ(hintRowText(c.row, NoHintMarker), c.text);
    // Each one-character rank is followed by a space, while "10" fills its two-character cell
    // alone, so the 13 ranks of any row come to exactly 26 characters.
    EXPECT_EQ(hintRowText(c.row, NoHintMarker).size(), 26u);
}

INSTANTIATE_TEST_SUITE_P(Rows, HintRowWithoutMarker,
                         ::testing::Values(RowCase{1, "A 2 3 4 5 6 7 8 910 J Q K "},
                                           RowCase{2, "2 4 6 810 Q A 3 5 7 9 J K "},
                                           RowCase{3, "3 6 9 Q 2 5 8 J A 4 710 K "},
                                           RowCase{4, "4 8 Q 3 7 J 2 610 A 5 9 K "}));

struct MarkerCase {
    int row;
    int marker;
    const char* text;
    std::size_t position; // of the ampersand, 1-based
    const char* cell;     // what is drawn again over it
};

class HintRowWithMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(HintRowWithMarker, PutsTheAmpersandBeforeTheNextRankAndRedrawsItsWholeCell) {
    const MarkerCase& c = GetParam();
    // Worked example: row 2 with marker 5 gives "2 4 6 8&10 Q ...". Characters 1 to 7 are "2 4 6
    // 8", so the ampersand sits at 8 and the cell redrawn over it is "&10".
    const std::string text = hintRowText(c.row, c.marker);
    EXPECT_EQ(text, c.text);
    const MarkedCell marked = markedCell(text);
    EXPECT_EQ(marked.position, c.position);
    EXPECT_EQ(marked.text, c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, HintRowWithMarker,
    ::testing::Values(
        // A fresh deal: every foundation needs its second rank.
        MarkerCase{1, 2, "A &2 3 4 5 6 7 8 910 J Q K ", 3, "&2"},
        MarkerCase{4, 2, "4 &8 Q 3 7 J 2 610 A 5 9 K ", 3, "&8"},
        // "10" marked: its space goes before the ampersand, and both digits are redrawn.
        MarkerCase{1, 10, "A 2 3 4 5 6 7 8 9&10 J Q K ", 18, "&10"},
        MarkerCase{2, 5, "2 4 6 8&10 Q A 3 5 7 9 J K ", 8, "&10"},
        MarkerCase{3, 12, "3 6 9 Q 2 5 8 J A 4 7&10 K ", 22, "&10"},
        // The rank after "10" is a one-character cell again.
        MarkerCase{1, 11, "A 2 3 4 5 6 7 8 910 &J Q K ", 21, "&J"},
        MarkerCase{4, 13, "4 8 Q 3 7 J 2 610 A 5 9 &K ", 25, "&K"}));

TEST(HintRow, FullFoundationHasNoMarkedCell) {
    // A row built with NoHintMarker holds no ampersand, so markedCell reports position 0 and an
    // empty cell.
    const MarkedCell marked = markedCell(hintRowText(2, NoHintMarker));
    EXPECT_EQ(marked.position, 0u);
    EXPECT_TRUE(marked.text.empty());
}

TEST(PileSequence, HeadlineNamesTheStepOfTheFoundation) {
    EXPECT_EQ(pileSequenceHeadline(1), "This pile counts by 1's, like this:");
    EXPECT_EQ(pileSequenceHeadline(3), "This pile counts by 3's, like this:");
    EXPECT_EQ(pileSequenceHeadline(4), "This pile counts by 4's, like this:");
}

TEST(PileSequence, FirstFoundationAfterTheDealUnderlinesTheTwo) {
    // One card, the Ace, is already on foundation 1, so the second rank is the one marked.
    EXPECT_EQ(pileSequenceText(1, 1), "A   &2   3   4   5   6   7   8   9   10   J   Q   K   ");
}

TEST(PileSequence, ThirdFoundationWithFourCardsUnderlinesTheTwoInItsFifthCell) {
    EXPECT_EQ(pileSequenceText(3, 4), "3   6   9   Q   &2   5   8   J   A   4   7   10   K   ");
}

TEST(PileSequence, FourthFoundationStartsFourEightQueenAndFitsItsSixtyCharacters) {
    const std::string text = pileSequenceText(4, 12);
    EXPECT_EQ(text.rfind("4   8   Q   ", 0), 0u);
    EXPECT_NE(text.find("&K   "), std::string::npos);
    // Worked example: twelve one-character ranks plus "10", each followed by three spaces, plus
    // the ampersand give 12 + 2 + 39 + 1 = 54 characters, within the bound.
    EXPECT_LE(text.size(), 60u);
}

} // namespace
} // namespace mero
