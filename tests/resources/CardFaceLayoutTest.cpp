// How the card faces are laid out: pips and ornaments keep clear of the corner
// indices, the court cards are double-ended figures, each its own, and the King's
// animation frames move visibly.
#include "resources/ImageFile.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace resourcetest {
namespace {

constexpr int Width = 62, Height = 88;
constexpr std::array<std::uint8_t, 3> White{255, 255, 255};

ImageFile card(int number) {
    return readBmp(resourcesDir() / "bitmaps" / (std::to_string(number) + ".bmp"));
}

// The corner indices lie in the top-left box and in the same box turned round.
bool inIndexBox(int x, int y) {
    const auto topLeft = [](int px, int py) { return px >= 1 && px <= 10 && py >= 1 && py <= 21; };
    return topLeft(x, y) || topLeft(Width - 1 - x, Height - 1 - y);
}

struct Pixel {
    int x, y;
};

// The fewest blank columns or rows between an index's ink and any other ink inside the
// frame, measured as the larger of the two distances minus one.
int clearanceOfIndices(const ImageFile& image) {
    std::vector<Pixel> index, other;
    for (int y = 1; y < Height - 1; ++y)
        for (int x = 1; x < Width - 1; ++x)
            if (image.colour(x, y) != White)
                (inIndexBox(x, y) ? index : other).push_back({x, y});
    int clearance = Width;
    for (const Pixel& a : index)
        for (const Pixel& b : other)
            clearance = std::min(clearance, std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) - 1);
    return clearance;
}

TEST(CardFaceLayout, PipsAndTheAcesOrnamentKeepThreeBlankPixelsFromTheIndices) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 10; ++rank) {
            const int number = suit * 13 + rank;
            EXPECT_GE(clearanceOfIndices(card(number)), 3) << "card " << number;
        }
}

bool isCourt(int number) {
    return (number - 1) % 13 + 1 >= 11;
}

TEST(CardFaceLayout, CourtCardsReadTheSameTurnedRound) {
    for (int number = 1; number <= 52; ++number) {
        if (!isCourt(number))
            continue;
        const ImageFile image = card(number);
        int ink = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                ink += image.colour(x, y) != White;
                ASSERT_EQ(image.colour(x, y), image.colour(Width - 1 - x, Height - 1 - y))
                    << "card " << number << " at " << x << "," << y;
            }
        EXPECT_GT(ink, Width * Height / 3) << "card " << number << " has hardly a picture";
    }
}

int differingPixels(const ImageFile& a, const ImageFile& b) {
    int count = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            count += a.colour(x, y) != b.colour(x, y);
    return count;
}

TEST(CardFaceLayout, TwelveCourtFiguresAreEachTheirOwn) {
    std::vector<int> courts;
    for (int number = 1; number <= 52; ++number)
        if (isCourt(number))
            courts.push_back(number);
    for (std::size_t i = 0; i < courts.size(); ++i)
        for (std::size_t j = i + 1; j < courts.size(); ++j)
            EXPECT_GT(differingPixels(card(courts[i]), card(courts[j])), Width * Height / 10)
                << "cards " << courts[i] << " and " << courts[j];
}

ImageFile named(const char* name) {
    return readBmp(resourcesDir() / "bitmaps" / (std::string(name) + ".bmp"));
}

// The won-game animation runs 13, 13A, 13B, 13A: each step must be seen at a glance,
// not a few pixels of an eye.
TEST(CardFaceLayout, KingsAnimationFramesChangeEnoughToBeSeen) {
    const ImageFile still = card(13), first = named("13A"), second = named("13B");
    EXPECT_GE(differingPixels(still, first), 100);
    EXPECT_GE(differingPixels(first, second), 100);
    EXPECT_GE(differingPixels(still, second), 100);
}

} // namespace
} // namespace resourcetest
