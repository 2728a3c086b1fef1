// Every image has the size and colour depth the program expects, and the pixels the
// program relies on: frames, the King's animation area, the backs, the cursor's hot spot.
#include "resources/ImageFile.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace resourcetest {
namespace {

using Rgb = std::array<std::uint8_t, 3>;
// The three exact colours the checks compare pixels against.
constexpr Rgb Black{0, 0, 0}, White{255, 255, 255}, PureRed{255, 0, 0};

// One row of the bitmap table: a file name without ".bmp" and its expected width, height and bits
// per pixel.
struct ExpectedImage {
    std::string name;
    int width, height, bits;
};

// Lets GoogleTest name a failing parameter by its file name instead of printing its bytes.
void PrintTo(const ExpectedImage& expected, std::ostream* out) {
    *out << expected.name;
}

std::vector<ExpectedImage> bitmapTable() {
    std::vector<ExpectedImage> table;
    for (int card = 1; card <= 52; ++card) {
        const int rank = (card - 1) % 13 + 1;
        // Rank is (card − 1) mod 13 + 1; card 1 and every Jack, Queen and King (rank 11 to 13) are
        // 4-bit and the rest are 1-bit, so card 24 (rank 11) is 4-bit while card 14, another ace,
        // is 1-bit.
        table.push_back({std::to_string(card), 62, 88, card == 1 || rank >= 11 ? 4 : 1});
    }
    for (const char* name : {"13A", "13B", "BACK1", "BACK1A", "BACK1B", "BACK1C", "BACK1D",
                             "BACK1E", "BACK1F", "BACK1G", "BACK1H", "WPILE", "GPILE"})
        table.push_back({name, 62, 88, 4});
    // BORDER is the only card-sized image in this table that is 1-bit but not a card.
    table.push_back({"BORDER", 62, 88, 1});
    table.push_back({"GAMEOVER", 200, 90, 4});
    table.push_back({"CLUB", 7, 7, 4});
    table.push_back({"DIAM", 7, 7, 4});
    table.push_back({"HEART", 7, 6, 4});
    table.push_back({"SPADE", 5, 8, 4});
    table.push_back({"ASPLOGO", 210, 86, 1});
    table.push_back({"ASPLOGOEGA", 210, 65, 1});
    table.push_back({"IXOYEBMP", 36, 28, 4});
    table.push_back({"RIXOYEBMP", 36, 28, 4});
    return table;
}

ImageFile bitmap(const std::string& name) {
    return readBmp(resourcesDir() / "bitmaps" / (name + ".bmp"));
}

// The 16-colour palette in the exact order every 4-bit image must carry.
const std::vector<Rgb> StandardColours{
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

class BitmapTable : public ::testing::TestWithParam<ExpectedImage> {};

TEST_P(BitmapTable, HasItsSizeDepthAndColourTable) {
    const ExpectedImage& expected = GetParam();
    const ImageFile image = bitmap(expected.name);
    EXPECT_EQ(image.width, expected.width);
    EXPECT_EQ(image.height, expected.height);
    EXPECT_EQ(image.bitsPerPixel, expected.bits);
    EXPECT_EQ(image.compression, 0u) << "BI_RGB";
    EXPECT_FALSE(image.topDown);
    if (expected.bits == 4) {
        // A 4-bit image must carry this whole palette, entry for entry, in order.
        EXPECT_EQ(image.colours, StandardColours);
    } else {
        // Two-colour images are only checked for their table size here; the card test below checks
        // the colours themselves.
        ASSERT_EQ(image.colours.size(), 2u);
    }
}

// Every 62 by 88 image from the bitmap table: the cards, the King's frames, the backs, the pile
// bases and BORDER.
std::vector<ExpectedImage> cardSizedTable() {
    std::vector<ExpectedImage> cardSized;
    for (const auto& expected : bitmapTable())
        if (expected.width == 62 && expected.height == 88)
            cardSized.push_back(expected);
    return cardSized;
}

class CardSizedTable : public ::testing::TestWithParam<ExpectedImage> {};

TEST_P(CardSizedTable, HasItsOnePixelFrame) {
    const ExpectedImage& expected = GetParam();
    const ImageFile image = bitmap(expected.name);
    // Red two-colour cards carry a red frame; the program blacks it with BORDER.
    const bool redTwoColour = image.bitsPerPixel == 1 && image.colours[0] == PureRed;
    const Rgb frame = redTwoColour ? PureRed : Black;
    // All four edges, corners included, are checked against the one frame colour.
    for (int x = 0; x < 62; ++x) {
        EXPECT_EQ(image.colour(x, 0), frame) << expected.name << " top edge at x " << x;
        EXPECT_EQ(image.colour(x, 87), frame) << expected.name << " bottom edge at x " << x;
    }
    for (int y = 0; y < 88; ++y) {
        EXPECT_EQ(image.colour(0, y), frame) << expected.name << " left edge at y " << y;
        EXPECT_EQ(image.colour(61, y), frame) << expected.name << " right edge at y " << y;
    }
}

// Each image becomes its own test named "Bitmap_" plus its file name, so the names must stay
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Resources, BitmapTable, ::testing::ValuesIn(bitmapTable()),
                         [](const auto& info) { return "Bitmap_" + info.param.name; });
INSTANTIATE_TEST_SUITE_P(Resources, CardSizedTable, ::testing::ValuesIn(cardSizedTable()),
                         [](const auto& info) { return "Bitmap_" + info.param.name; });

TEST(CardFaces, TwoColourCardsUseTheirSuitsColourPair) {
    for (int card = 1; card <= 52; ++card) {
        // Suit is (card − 1) / 13, and suits 1 and 3 are the red ones; card 20 has rank 7 and suit
        // 1, so it must use {PureRed, White}.
        const int rank = (card - 1) % 13 + 1, suit = (card - 1) / 13;
        if (card == 1 || rank >= 11)
            continue;
        const ImageFile image = bitmap(std::to_string(card));
        const Rgb ink = suit == 1 || suit == 3 ? PureRed : Black;
        // The palette must be exactly ink then white, in that order.
        EXPECT_EQ(image.colours, (std::vector<Rgb>{ink, White})) << "card " << card;
    }
}

TEST(CardFaces, RedSuitsAreDrawnInPureRedOnWhite) {
    // These cards all come from suits 1 and 3 (14 to 26 and 40 to 52); only the inside of the
    // frame is searched.
    for (const int card : {14, 20, 24, 25, 26, 40, 49, 50, 52}) {
        const ImageFile image = bitmap(std::to_string(card));
        bool hasRed = false;
        for (int y = 1; y < 87; ++y)
            for (int x = 1; x < 61; ++x)
                hasRed = hasRed || image.colour(x, y) == PureRed;
        EXPECT_TRUE(hasRed) << "card " << card << " shows no pure red";
    }
}

// The corner index of the top left, turned by 180 degrees, is the bottom right one.
TEST(CardFaces, CornerIndexIsRepeatedTurnedInTheOppositeCorner) {
    for (int card = 1; card <= 52; ++card) {
        const ImageFile image = bitmap(std::to_string(card));
        int ink = 0;
        // The box x 1 to 10, y 1 to 21 maps to (61 − x, 87 − y); the ASSERT stops at the first
        // mismatch of a card.
        for (int y = 1; y <= 21; ++y)
            for (int x = 1; x <= 10; ++x) {
                ink += image.colour(x, y) != White;
                ASSERT_EQ(image.colour(x, y), image.colour(61 - x, 87 - y))
                    << "card " << card << " at " << x << "," << y;
            }
        // More than 20 non-white pixels in the box show that an index is drawn there at all.
        EXPECT_GT(ink, 20) << "card " << card << " has no index";
    }
}

TEST(CardFaces, EveryFaceIsDifferent) {
    std::vector<std::vector<std::uint8_t>> seen;
    for (int card = 1; card <= 52; ++card) {
        // Whole files are compared byte for byte, each against all earlier ones; seen[other] holds
        // card other + 1.
        const auto bytes = readBytes(resourcesDir() / "bitmaps" / (std::to_string(card) + ".bmp"));
        for (std::size_t other = 0; other < seen.size(); ++other)
            EXPECT_NE(bytes, seen[other]) << "cards " << other + 1 << " and " << card;
        seen.push_back(bytes);
    }
}

// Loops over a's size, so b must be at least as large; the King's face area is x 23 to 57 and y 8
// to 37, both ends included.
int differingPixels(const ImageFile& a, const ImageFile& b, bool onlyOutsideKingFace) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const bool inFace = x >= 23 && x <= 57 && y >= 8 && y <= 37;
            if (a.colour(x, y) != b.colour(x, y) && (!onlyOutsideKingFace || !inFace))
                ++count;
        }
    return count;
}

TEST(KingAnimation, FramesDifferFromCardThirteenOnlyInsideTheFaceArea) {
    const ImageFile king = bitmap("13");
    const ImageFile first = bitmap("13A"), second = bitmap("13B");
    // Outside the face area each frame must match card 13 pixel for pixel.
    EXPECT_EQ(differingPixels(king, first, true), 0);
    EXPECT_EQ(differingPixels(king, second, true), 0);
    // Each frame must show a visible change, and the two must differ from each other.
    EXPECT_GT(differingPixels(king, first, false), 10);
    EXPECT_GT(differingPixels(king, second, false), 10);
    EXPECT_GT(differingPixels(first, second, false), 10);
}

TEST(CardBacks, BackOneDiffersFromBackOneAInExactlyOnePixel) {
    // BACK1 and BACK1A differ in one single pixel, no more and no fewer.
    EXPECT_EQ(differingPixels(bitmap("BACK1"), bitmap("BACK1A"), false), 1);
}

TEST(CardBacks, EightBacksAreEightDifferentPictures) {
    const std::string letters = "ABCDEFGH";
    // Every pair of the eight lettered backs, 28 pairs in all, must differ in more than 1000
    // pixels; BACK1 itself is not among them.
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = i + 1; j < letters.size(); ++j)
            EXPECT_GT(differingPixels(bitmap(std::string("BACK1") + letters[i]),
                                      bitmap(std::string("BACK1") + letters[j]), false),
                      1000)
                << letters[i] << " and " << letters[j];
}

// An image name and the one colour its whole inside must show.
struct PlainInside {
    const char* name;
    Rgb inside;
};

void PrintTo(const PlainInside& plain, std::ostream* out) {
    *out << plain.name;
}

class PlainImages : public ::testing::TestWithParam<PlainInside> {};

TEST_P(PlainImages, AreOneColourInsideTheFrame) {
    const ImageFile image = bitmap(GetParam().name);
    // Only the inside, x 1 to 60 and y 1 to 86, is checked; the frame test covers the edges.
    for (int y = 1; y < 87; ++y)
        for (int x = 1; x < 61; ++x)
            ASSERT_EQ(image.colour(x, y), GetParam().inside) << x << "," << y;
}

// The two pile bases must be plain grey and plain green inside, and BORDER plain white inside its
// frame.
INSTANTIATE_TEST_SUITE_P(PileBasesAndMask, PlainImages,
                         ::testing::Values(PlainInside{"WPILE", {192, 192, 192}},
                                           PlainInside{"GPILE", {0, 255, 0}},
                                           PlainInside{"BORDER", White}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameOverPanel, IsAYellowPanelWithABlackFrameAndBlackLetters) {
    const ImageFile panel = bitmap("GAMEOVER");
    int yellow = 0, black = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 200; ++x) {
            // Every edge pixel must be black; inside, only yellow and black pixels are counted, so
            // other colours count for neither.
            const bool edge = x == 0 || y == 0 || x == 199 || y == 89;
            if (edge)
                ASSERT_EQ(panel.colour(x, y), Black) << x << "," << y;
            else if (panel.colour(x, y) == Rgb{255, 255, 0})
                ++yellow;
            else if (panel.colour(x, y) == Black)
                ++black;
        }
    // Yellow must fill more than half of the whole panel, that is more than 9000 pixels.
    EXPECT_GT(yellow, 200 * 90 / 2);
    EXPECT_GT(black, 500) << "the words are missing";
}

TEST(FishButton, PressedFaceIsTheRaisedOneMovedDownAndRight) {
    const ImageFile raised = bitmap("IXOYEBMP"), pressed = bitmap("RIXOYEBMP");
    int fish = 0;
    // The loops stop one short of the last row and column, so the shifted pixel stays inside the
    // 36 by 28 picture.
    for (int y = 0; y + 1 < 28; ++y)
        for (int x = 0; x + 1 < 36; ++x)
            if (raised.colour(x, y) == Black) {
                ++fish;
                EXPECT_EQ(pressed.colour(x + 1, y + 1), Black) << x << "," << y;
            }
    // At least 41 black pixels, so an empty raised face cannot pass.
    EXPECT_GT(fish, 40);
}

TEST(MemberLogo, LeavesTheAreasOfTheDrawnWordsClear) {
    // The logo control writes its words at these places of the 210 x 86 picture.
    const ImageFile logo = bitmap("ASPLOGO");
    // Both ranges are half-open: x 80 to 205 and y 18 to 65 must be all white.
    for (int y = 18; y < 66; ++y)
        for (int x = 80; x < 206; ++x)
            ASSERT_EQ(logo.colour(x, y), White) << x << "," << y;
    // Second clear area: x 90 to 149 and y 71 to 85.
    for (int y = 71; y < 86; ++y)
        for (int x = 90; x < 150; ++x)
            ASSERT_EQ(logo.colour(x, y), White) << x << "," << y;
}

// An icon or cursor path under the resource folder, its directory type and its bits per pixel.
struct ExpectedIcon {
    const char* file;
    int type, bits;
};

void PrintTo(const ExpectedIcon& expected, std::ostream* out) {
    *out << expected.file;
}

class IconTable : public ::testing::TestWithParam<ExpectedIcon> {};

TEST_P(IconTable, IsOneThirtyTwoPixelImageOfItsDepth) {
    const ExpectedIcon& expected = GetParam();
    const ImageFile image = readIconOrCursor(resourcesDir() / expected.file);
    EXPECT_EQ(image.iconType, expected.type);
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 32);
    EXPECT_EQ(image.bitsPerPixel, expected.bits);
    // The directory's colour count must match the depth: 16 for 4 bits, 2 for 1 bit.
    EXPECT_EQ(image.directoryColourCount, 1 << expected.bits);
    int opaque = 0;
    // Opaque pixels are counted from the AND mask, which readIconOrCursor always fills.
    for (const bool transparent : image.transparent)
        opaque += !transparent;
    EXPECT_GT(opaque, 40) << "the picture is (nearly) empty";
}

INSTANTIATE_TEST_SUITE_P(Resources, IconTable,
                         ::testing::Values(ExpectedIcon{"icons/MERO.ico", 1, 4},
                                           ExpectedIcon{"icons/APROGICON.ico", 1, 4},
                                           ExpectedIcon{"icons/IXOYE.ico", 1, 1},
                                           ExpectedIcon{"icons/THECROSS.ico", 1, 1},
                                           ExpectedIcon{"cursors/HAND.cur", 2, 1}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // The test name is the part between '/' and '.': "icons/MERO.ico" has
                             // '/' at 5 and '.' at 10, giving substr(6, 4) = "MERO".
                             return name.substr(name.find('/') + 1,
                                                name.find('.') - name.find('/') - 1);
                         });

TEST(HandCursor, HotSpotIsTheOpaqueFingertip) {
    const ImageFile hand = readIconOrCursor(resourcesDir() / "cursors/HAND.cur");
    EXPECT_EQ(hand.hotSpotX, 15);
    EXPECT_EQ(hand.hotSpotY, 4);
    // The mask is stored row by row from the top, so the hot spot (15, 4) is entry 4 · 32 + 15 =
    // 143.
    EXPECT_FALSE(hand.transparent[4 * 32 + 15]);
    // Rows 0 to 3 of column 15 must be transparent, so nothing is drawn above the fingertip.
    for (int y = 0; y < 4; ++y)
        EXPECT_TRUE(hand.transparent[static_cast<std::size_t>(y) * 32 + 15])
            << "something lies above the fingertip at row " << y;
}

} // namespace
} // namespace resourcetest
