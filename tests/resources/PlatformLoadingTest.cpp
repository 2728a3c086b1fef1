// The committed images load through the layer's own decoders, embedded in the program, with
// the colours, masks and hot spot their files hold.
#include "platform/drawing/BmpDecoder.h"
#include "platform/drawing/Color.h"
#include "platform/resources/IconDecoder.h"
#include "resources/ImageFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace resourcetest {
namespace {

namespace fs = std::filesystem;

// Turns the file's pixel, an array read as red, green and blue, into the layer's colour type so it
// can be compared directly with what the loaded bitmap returns.
platform::Color colourAt(const ImageFile& image, int x, int y) {
    const auto rgb = image.colour(x, y);
    return platform::rgb(rgb[0], rgb[1], rgb[2]);
}

// Each file is loaded by its stem, so "13a.bmp" is looked up as "13a". The sizes are asserted
// first, so the pixel loop that follows stays inside both images.
TEST(PlatformLoading, EveryBitmapLoadsByNameWithTheColoursOfItsFile) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(resourcesDir() / "bitmaps")) {
        const std::string name = entry.path().stem().string();
        const ImageFile file = readBmp(entry.path());
        const platform::Bitmap loaded = platform::loadBitmap(name);
        ASSERT_EQ(loaded.width(), file.width) << name;
        ASSERT_EQ(loaded.height(), file.height) << name;
        for (int y = 0; y < file.height; ++y)
            for (int x = 0; x < file.width; ++x)
                ASSERT_EQ(loaded.pixel(x, y), colourAt(file, x, y))
                    << name << " at " << x << "," << y;
        ++files;
    }
    // The fixed total makes a file added to or removed from the folder fail the test, even if
    // every file that is present loads correctly.
    EXPECT_EQ(files, 52 + 2 + 9 + 4 + 4 + 4);
}

// Lookup by name ignores the case of the letter, and a number loads the same bitmap as its decimal
// text.
TEST(PlatformLoading, KingFramesAndCardsLoadAsTheProgramNamesThem) {
    EXPECT_EQ(platform::loadBitmap("13a"), platform::loadBitmap("13A"));
    EXPECT_EQ(platform::loadBitmap("13b"), platform::loadBitmap("13B"));
    EXPECT_EQ(platform::loadBitmap(20), platform::loadBitmap("20"));
}

TEST(PlatformLoading, IconsLoadWithTheirTransparentParts) {
    for (const char* name : {"MERO", "APROGICON", "IXOYE", "THECROSS"}) {
        const ImageFile file =
            readIconOrCursor(resourcesDir() / "icons" / (std::string(name) + ".ico"));
        const platform::IconImage icon = platform::loadIcon(name);
        ASSERT_EQ(icon.image.width(), 32) << name;
        ASSERT_EQ(icon.mask.width(), 32) << name;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The transparency flags are stored row by row, 32 per row, so pixel (x, y) sits
                // at index y * 32 + x; for example, (3, 2) is entry 67.
                const bool transparent = file.transparent[static_cast<std::size_t>(y) * 32 + x];
                // White in the mask marks a transparent pixel and black an opaque one. Colours are
                // compared only where the pixel is opaque, so the colour under a transparent pixel
                // is never checked.
                ASSERT_EQ(icon.mask.pixel(x, y),
                          transparent ? platform::colors::White : platform::colors::Black)
                    << name << " mask at " << x << "," << y;
                if (!transparent) {
                    ASSERT_EQ(icon.image.pixel(x, y), colourAt(file, x, y)) << name;
                }
            }
    }
}

TEST(PlatformLoading, HandCursorLoadsWithItsHotSpot) {
    const platform::IconImage hand = platform::loadCursorImage("HAND");
    EXPECT_EQ(hand.hotSpot.x, 15);
    EXPECT_EQ(hand.hotSpot.y, 4);
    // The hot spot must fall on an opaque pixel (black in the mask), so the point that clicks is a
    // drawn part of the cursor.
    EXPECT_EQ(hand.mask.pixel(15, 4), platform::colors::Black) << "the fingertip is drawn";
}

} // namespace
} // namespace resourcetest
