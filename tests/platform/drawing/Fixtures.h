// Reading the test fixtures: raw files and the plain PPM pictures that hold expected pixels.
#pragma once

#include "platform/drawing/Bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::testing_fixtures {

// The path relative to the working directory wins when it opens, or when MERO_SOURCE_DIR is unset.
// Otherwise the path is built under that source root. If neither path exists, the relative path is
// returned and the caller reports the failure.
inline std::string fixturePath(const std::string& name) {
    const char* root = std::getenv("MERO_SOURCE_DIR");
    const std::string local = "fixtures/" + name;
    if (std::ifstream(local).good() || root == nullptr)
        return local;
    return std::string(root) + "/tests/platform/drawing/fixtures/" + name;
}

inline std::vector<std::uint8_t> readFixture(const std::string& name) {
    // Binary mode keeps the bytes untranslated. An empty file gives an empty vector.
    std::ifstream in(fixturePath(name), std::ios::binary);
    if (!in)
        throw std::runtime_error("missing fixture " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A plain-text PPM ("P3") as ImageMagick writes it with -compress none.
inline Bitmap readPpm(const std::string& name) {
    std::ifstream in(fixturePath(name));
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // Only a plain PPM with a maximum value of 255 is accepted, so components map straight to rgb.
    if (magic != "P3" || maxValue != 255)
        throw std::runtime_error("not a plain PPM: " + name);
    Bitmap bitmap(width, height);
    // The triplets are read row by row from the top, so the bitmap keeps the picture's
    // orientation.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            in >> r >> g >> b;
            bitmap.setPixel(x, y, rgb(r, g, b));
        }
    }
    // The stream is checked once, after all reads. A short file leaves the stream failed from the
    // first missing number, and the failure is caught here.
    if (!in)
        throw std::runtime_error("PPM cut short: " + name);
    return bitmap;
}

} // namespace platform::testing_fixtures
