// The device-independent bitmap inside BMP, ICO and CUR files: header, colour table and rows.
#pragma once

#include "platform/drawing/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct DibHeader {
    int width = 0;
    int height = 0; // rows stored; always positive
    bool topDown = false;
    int bitCount = 0;
    std::vector<Color> palette;
    std::size_t pixelOffset = 0; // where the rows start, from the start of the header
};

// Reads a BITMAPINFOHEADER (or a later, longer one) and its colour table at the start of dib.
// what names the file kind in error messages.
DibHeader readDibHeader(std::span<const std::uint8_t> dib, const std::string& what);

// Bytes in one stored row: rows are padded to four bytes.
std::size_t dibRowStride(int width, int bitCount);

// Decodes height rows of the given depth from bits (bottom-up unless topDown), the colour
// table applied. Throws std::runtime_error if bits is too short.
Bitmap decodeDibRows(std::span<const std::uint8_t> bits, int width, int height, bool topDown,
                     int bitCount, const std::vector<Color>& palette, const std::string& what);

// Little-endian reading with bounds checks, throwing std::runtime_error naming what is short.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at, const std::string& what);
std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at, const std::string& what);

} // namespace platform
