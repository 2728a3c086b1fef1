// ICO and CUR files: image, AND mask, hot spot and the choice among several images.
#include "platform/resources/IconDecoder.h"

#include "Fixtures.h"
#include "platform/drawing/DeviceContext.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace platform {
namespace {

using testing_fixtures::readFixture;
using testing_fixtures::readPpm;

// This writes little-endian, low byte first. For example, 0x0102 is written as 02 01.
void appendU16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// One 24-bit image with its mask: every pixel's colour is given, and the pixels marked
// transparent have mask bit 1 (and black colour, as icon writers store them).
struct TestImage {
    int width;
    int height;
    Color colour;
    // These are pixel coordinates with row 0 at the top. The rows are flipped when written.
    std::vector<Point> transparent;
};

std::vector<std::uint8_t> dibOf(const TestImage& image) {
    std::vector<std::uint8_t> dib;
    // The header is a 40-byte BITMAPINFOHEADER.
    appendU32(dib, 40);
    appendU32(dib, static_cast<std::uint32_t>(image.width));
    // In an icon's DIB the height counts the colour rows and the mask rows together, so it is
    // twice the image height.
    appendU32(dib, static_cast<std::uint32_t>(image.height * 2));
    // The fields are one plane and 24 bits per pixel.
    appendU16(dib, 1);
    appendU16(dib, 24);
    // The six remaining header fields are zero: compression, image size, the two resolutions and
    // the two colour counts.
    for (int i = 0; i < 6; ++i)
        appendU32(dib, 0);
    auto isTransparent = [&](int x, int y) {
        for (const auto& p : image.transparent)
            if (p.x == x && p.y == y)
                return true;
        return false;
    };
    // Colour rows are padded to whole 4-byte words. For example, a width of 5 gives 15 bytes,
    // padded to 16.
    const std::size_t colourStride = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
    // BMP rows are stored bottom row first, so the loop starts at height - 1.
    for (int row = image.height - 1; row >= 0; --row) {
        std::vector<std::uint8_t> bytes(colourStride, 0);
        for (int x = 0; x < image.width; ++x) {
            const Color c = isTransparent(x, row) ? colors::Black : image.colour;
            // Each pixel is stored blue, green, red.
            bytes[static_cast<std::size_t>(x) * 3] = static_cast<std::uint8_t>(getBValue(c));
            bytes[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(getGValue(c));
            bytes[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(getRValue(c));
        }
        dib.insert(dib.end(), bytes.begin(), bytes.end());
    }
    // The mask has one bit per pixel, with rows padded to 32 bits. For example, a width of 5 needs
    // 4 bytes per row.
    const std::size_t maskStride = (static_cast<std::size_t>(image.width) + 31) / 32 * 4;
    for (int row = image.height - 1; row >= 0; --row) {
        std::vector<std::uint8_t> bytes(maskStride, 0);
        for (int x = 0; x < image.width; ++x)
            if (isTransparent(x, row))
                bytes[static_cast<std::size_t>(x) / 8] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
        dib.insert(dib.end(), bytes.begin(), bytes.end());
    }
    return dib;
}

// type 1 icon, 2 cursor; hot spots go where a cursor file keeps them.
std::vector<std::uint8_t> iconFile(int type, const std::vector<TestImage>& images,
                                   Point hotSpot = {}) {
    std::vector<std::uint8_t> file;
    // The file header is three 16-bit fields: reserved 0, the type and the image count.
    appendU16(file, 0);
    appendU16(file, type);
    appendU16(file, static_cast<int>(images.size()));
    std::vector<std::vector<std::uint8_t>> dibs;
    for (const auto& image : images)
        dibs.push_back(dibOf(image));
    // Image data starts after the 6-byte header and one 16-byte entry per image. For a single
    // image that is offset 22.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        file.push_back(static_cast<std::uint8_t>(images[i].width));
        file.push_back(static_cast<std::uint8_t>(images[i].height));
        // These bytes are the colour count and a reserved field, both zero.
        file.push_back(0);
        file.push_back(0);
        // For an icon, these two fields hold one plane and 24 bits. For a cursor they hold the hot
        // spot's x and y.
        appendU16(file, type == 2 ? hotSpot.x : 1);
        appendU16(file, type == 2 ? hotSpot.y : 24);
        appendU32(file, static_cast<std::uint32_t>(dibs[i].size()));
        appendU32(file, offset);
        offset += static_cast<std::uint32_t>(dibs[i].size());
    }
    for (const auto& dib : dibs)
        file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

TEST(IconDecoderTest, CursorKeepsItsHotSpotAndMask) {
    // This builds a 5 by 4 blue cursor with the corners (0, 0) and (4, 3) transparent and the hot
    // spot at (2, 1).
    const auto file = iconFile(2, {{5, 4, colors::Blue, {{0, 0}, {4, 3}}}}, {2, 1});
    const IconImage cursor = decodeCursor(file);
    EXPECT_EQ(cursor.hotSpot, (Point{2, 1}));
    ASSERT_EQ(cursor.image.size(), (Size{5, 4}));
    EXPECT_EQ(cursor.image.pixel(1, 0), colors::Blue);
    // The decoded mask is white where the image is transparent and black where it is opaque. The
    // transparent pixels keep their stored black colour.
    EXPECT_EQ(cursor.mask.pixel(1, 0), colors::Black);
    EXPECT_EQ(cursor.mask.pixel(0, 0), colors::White);
    EXPECT_EQ(cursor.mask.pixel(4, 3), colors::White);
    EXPECT_EQ(cursor.image.pixel(4, 3), colors::Black);
}

TEST(IconDecoderTest, IconHotSpotIsItsCentre) {
    const IconImage icon = decodeIcon(iconFile(1, {{32, 32, colors::Red, {}}}));
    // The file carries no hot spot for an icon, so the centre is expected: 32 / 2 = 16 on each
    // axis.
    EXPECT_EQ(icon.hotSpot, (Point{16, 16}));
}

TEST(IconDecoderTest, ChoosesTheImageNearestThirtyTwoPixels) {
    // Three sizes are offered. Each image has its own colour, so the green pixel proves which
    // image was chosen.
    const IconImage icon = decodeIcon(iconFile(
        1, {{16, 16, colors::Red, {}}, {32, 32, colors::Green, {}}, {48, 48, colors::Blue, {}}}));
    EXPECT_EQ(icon.image.size(), (Size{32, 32}));
    EXPECT_EQ(icon.image.pixel(0, 0), colors::Green);
}

TEST(IconDecoderTest, DrawnIconShowsTheBackgroundThroughItsMask) {
    // A 3 by 2 icon with (1, 0) transparent is drawn at (2, 1). Screen pixel (3, 1) is icon pixel
    // (1, 0) and shows the background. Screen pixel (4, 2) is icon pixel (2, 1) and is yellow.
    // Screen pixel (5, 1) lies past the icon.
    const IconImage icon = decodeIcon(iconFile(1, {{3, 2, colors::Yellow, {{1, 0}}}}));
    Bitmap screen(6, 4, colors::DarkGreen);
    DeviceContext dc(screen);
    dc.drawIcon(2, 1, icon);
    EXPECT_EQ(screen.pixel(2, 1), colors::Yellow);
    EXPECT_EQ(screen.pixel(3, 1), colors::DarkGreen);
    EXPECT_EQ(screen.pixel(4, 2), colors::Yellow);
    EXPECT_EQ(screen.pixel(5, 1), colors::DarkGreen);
}

TEST(IconDecoderTest, ImageMagickIconDecodesToItsReportedPixels) {
    // The icon file from the fixtures is compared against a PPM fixture of its pixels.
    const IconImage icon = decodeIcon(readFixture("sixteen.ico"));
    const Bitmap expected = readPpm("sixteen-ico.ppm");
    EXPECT_EQ(icon.image, expected);
}

TEST(IconDecoderTest, IconAndCursorAreNotTakenForEachOther) {
    // The type field alone separates the two formats. Each decoder must refuse the other's files.
    EXPECT_THROW(decodeCursor(iconFile(1, {{4, 4, colors::Red, {}}})), std::runtime_error);
    EXPECT_THROW(decodeIcon(iconFile(2, {{4, 4, colors::Red, {}}})), std::runtime_error);
}

TEST(IconDecoderTest, EveryTruncationFailsWithAMessage) {
    const auto file = iconFile(2, {{5, 4, colors::Blue, {{0, 0}}}}, {2, 1});
    // Every prefix shorter than the whole file, including the empty one, must throw a
    // runtime_error.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const std::span<const std::uint8_t> cut(file.data(), length);
        EXPECT_THROW(decodeCursor(cut), std::runtime_error) << "cut at " << length;
    }
}

TEST(IconDecoderTest, DirectoryPointingOutsideTheFileIsRefused) {
    auto file = iconFile(1, {{4, 4, colors::Red, {}}});
    // Byte 18 is the lowest byte of the first entry's image offset, 6 + 12 bytes into the file.
    // Setting it to 0xFF turns the offset 22 into 255, past the 126-byte file: 22 + 40 header + 48
    // colour + 16 mask.
    file[18] = 0xFF; // image offset
    EXPECT_THROW(decodeIcon(file), std::runtime_error);
}

} // namespace
} // namespace platform
