// PNG output read back with libpng: every pixel survives, and a bad path is reported.
#include "platform/drawing/PngWriter.h"

#include "platform/drawing/StoredPngWriter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// The file is read with libpng's simplified API and converted to 8-bit RGB, however the writer
// stored it.
Bitmap readBack(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        throw std::runtime_error("cannot read " + path);
    // The format is set after begin_read, so libpng converts to RGB while finishing the read.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means the rows are packed without padding, three bytes per pixel.
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot decode " + path);
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    std::size_t i = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x, i += 3)
            bitmap.setPixel(x, y, rgb(bytes[i], bytes[i + 1], bytes[i + 2]));
    return bitmap;
}

std::string scratchPath() {
    // The process id in the name keeps concurrent test runs from sharing a file.
    return (std::filesystem::temp_directory_path() /
            ("mero-png-writer-test-" + std::to_string(::getpid()) + ".png"))
        .string();
}

TEST(PngWriterTest, EveryPixelReadsBackUnchanged) {
    Bitmap picture(17, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x)
            picture.setPixel(x, y, rgb(x * 15, y * 28, 255 - x * y));
    const auto path = scratchPath();
    writePng(picture, path);
    EXPECT_EQ(readBack(path), picture);
    std::filesystem::remove(path);
}

// Big enough that the stored data spans several deflate blocks of at most 65535 bytes.
TEST(PngWriterTest, StoredDataReadsBackUnchangedAcrossBlocks) {
    // This is 60000 pixels, so at several bytes each the data is well over one 65535-byte block.
    Bitmap picture(300, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, rgb(x, y, x ^ y));
    const auto path = scratchPath();
    writeStoredPng(picture, path);
    EXPECT_EQ(readBack(path), picture);
    std::filesystem::remove(path);
}

TEST(PngWriterTest, UnwritablePathThrowsNamingIt) {
    // Both writers must throw for an unwritable path.
    for (auto write : {&writePng, &writeStoredPng}) {
        try {
            write(Bitmap(2, 2), "/nonexistent-folder/x.png");
            // This line is reached only if the write returned normally.
            FAIL() << "wrote into a folder that does not exist";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("/nonexistent-folder/x.png"),
                      std::string::npos);
        }
    }
}

} // namespace
} // namespace platform
