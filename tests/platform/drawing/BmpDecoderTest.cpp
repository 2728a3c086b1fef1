// BMP files written by ImageMagick decode to the pixels ImageMagick reports for them, and
// damaged files fail with a message instead of reading past their end.
#include "platform/drawing/BmpDecoder.h"

#include "Fixtures.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace platform {
namespace {

using testing_fixtures::readFixture;
using testing_fixtures::readPpm;

// Writes value little-endian, low byte first: 4000 (0x00000FA0) written at 18 becomes A0 0F 00 00.
// It overwrites in place, so at + 3 must lie inside bytes, because operator[] does not check.
void putU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Same little-endian order for a 16-bit field: 16 becomes 10 00.
void putU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Each parameter is a base name that picks a .bmp fixture and the .ppm holding its expected
// pixels.
class BmpFixtureTest : public testing::TestWithParam<const char*> {};

TEST_P(BmpFixtureTest, DecodesToThePixelsImageMagickReports) {
    const std::string name = GetParam();
    const Bitmap decoded = decodeBmp(readFixture(name + ".bmp"));
    const Bitmap expected = readPpm(name + ".ppm");
    // ASSERT stops the test before the loop when the sizes differ, so pixel() is never asked for a
    // position outside the decoded bitmap; that call would abort.
    ASSERT_EQ(decoded.size(), expected.size());
    // ASSERT inside the loop ends the test at the first mismatch and reports its coordinates,
    // instead of one failure for every later pixel.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(decoded.pixel(x, y), expected.pixel(x, y)) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpFixtureTest,
                         testing::Values("bits1", "bits4", "bits8", "bits24"));

TEST(BmpDecoderTest, TwoColourImageIsStoredWithItsColourTableApplied) {
    // A red / white card picture must come out pure red on white, not black on white.
    const Bitmap decoded = decodeBmp(readFixture("bits1.bmp"));
    // Red here shows that the decoder looked the index up in the file's colour table and did not
    // treat the one-bit index as black or white.
    EXPECT_EQ(decoded.pixel(0, 0), colors::Red);
    EXPECT_EQ(decoded.pixel(1, 0), colors::White);
}

TEST(BmpDecoderTest, TopDownRowsDecodeLikeBottomUp) {
    auto file = readFixture("bits24.bmp");
    const Bitmap bottomUp = decodeBmp(file);
    // Reverse the stored rows and mark the height negative.
    const std::size_t offset = file[10] | (file[11] << 8);
    // Rows of 24-bit pixels are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes and
    // gets a stride of (15 + 3) / 4 * 4 = 16.
    const std::size_t stride = (static_cast<std::size_t>(bottomUp.width()) * 3 + 3) / 4 * 4;
    // Headers and everything before the pixel data are copied unchanged.
    std::vector<std::uint8_t> flipped(file.begin(), file.begin() + static_cast<long>(offset));
    // The stored rows are appended last first, so the row stored at the end of the bottom-up file
    // comes first in the flipped file.
    for (int row = bottomUp.height() - 1; row >= 0; --row) {
        const auto start = file.begin() + static_cast<long>(offset + stride * row);
        flipped.insert(flipped.end(), start, start + static_cast<long>(stride));
    }
    // The height field at 22 gets the negated height as two's complement: a height of 4 becomes
    // 0xFFFFFFFC.
    putU32(flipped, 22, static_cast<std::uint32_t>(-bottomUp.height()));
    EXPECT_EQ(decodeBmp(flipped), bottomUp);
}

TEST(BmpDecoderTest, EveryTruncationFailsWithAMessage) {
    const auto file = readFixture("bits4.bmp");
    // Every prefix is tried, from the empty one up to one byte short of the whole file.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const std::span<const std::uint8_t> cut(file.data(), length);
        EXPECT_THROW(decodeBmp(cut), std::runtime_error) << "cut at " << length;
    }
}

// name becomes the test's name through the generator below; apply damages a fresh copy of the
// fixture in place.
struct Damage {
    const char* name;
    void (*apply)(std::vector<std::uint8_t>&);
};

class BmpDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(BmpDamageTest, IsRefusedWithAMessage) {
    auto file = readFixture("bits4.bmp");
    GetParam().apply(file);
    try {
        decodeBmp(file);
        // This is reached only when decodeBmp returned instead of throwing.
        FAIL() << "decoded a damaged file";
    } catch (const std::runtime_error& error) {
        // Any runtime_error is not enough: its message must contain "BMP".
        EXPECT_NE(std::string(error.what()).find("BMP"), std::string::npos) << error.what();
    }
}

// Offsets follow the standard BMP layout: 10 pixel offset, 14 info header size, 18 width, 22
// height, 28 bits per pixel, 30 compression, 46 colours used. 0xFFFFFFF0 is -16 as a signed width,
// and 17 colours is more than a 4-bit index can reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmpDamageTest,
    testing::Values(Damage{"WrongMagic", [](auto& f) { f[0] = 'X'; }},
                    Damage{"ZeroWidth", [](auto& f) { putU32(f, 18, 0); }},
                    Damage{"NegativeWidth", [](auto& f) { putU32(f, 18, 0xFFFFFFF0u); }},
                    Damage{"HugeHeight", [](auto& f) { putU32(f, 22, 0x7FFFFFFF); }},
                    Damage{"SixteenBitDepth", [](auto& f) { putU16(f, 28, 16); }},
                    Damage{"RunLengthCompression", [](auto& f) { putU32(f, 30, 2); }},
                    Damage{"TooManyColours", [](auto& f) { putU32(f, 46, 17); }},
                    Damage{"HeaderSizeTooSmall", [](auto& f) { putU32(f, 14, 12); }},
                    Damage{"HeaderSizePastEnd", [](auto& f) { putU32(f, 14, 100000); }},
                    Damage{"PixelOffsetPastEnd", [](auto& f) { putU32(f, 10, 100000); }},
                    Damage{"PixelOffsetInsideTable", [](auto& f) { putU32(f, 10, 60); }},
                    Damage{"WidthBeyondData", [](auto& f) { putU32(f, 18, 4000); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpDecoderTest, ShortColourTableLeavesUnlistedIndicesBlack) {
    // A table of fewer entries than the depth allows is legal; an index past it must not read
    // past the table.
    auto file = readFixture("bits4.bmp");
    // Setting colours used to 1 leaves a table of a single entry, so every index from 1 up has no
    // entry.
    putU32(file, 46, 1);
    const Bitmap decoded = decodeBmp(file);
    // A decode of the same fixture left undamaged, for comparison.
    const Bitmap full = decodeBmp(readFixture("bits4.bmp"));
    // A pixel must either be black, for an unlisted index, or match the full decode, for index 0,
    // whose entry is unchanged.
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x)
            EXPECT_TRUE(decoded.pixel(x, y) == colors::Black ||
                        decoded.pixel(x, y) == full.pixel(x, y));
}

} // namespace
} // namespace platform
