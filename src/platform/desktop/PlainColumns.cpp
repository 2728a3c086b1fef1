#include "platform/desktop/PlainColumns.h"

#include <cstring>

namespace platform::desktop {

int plainColumnsFrom(std::span<const std::uint32_t> band, int width, int height) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    const std::uint32_t plain = band[static_cast<std::size_t>(width) - 1];
    int from = 0;
    for (int y = 0; y < height && from < width; ++y) {
        const std::uint32_t* row = band.data() + static_cast<std::size_t>(y) * width;
        // Only the columns right of what the rows above left plain need looking at, and most
        // rows leave them plain: that is told without a branch a pixel, many pixels at once.
        std::uint32_t differs = 0;
        for (int x = from; x < width; ++x) {
            differs |= row[x] ^ plain;
        }
        if (differs == 0) {
            continue;
        }
        for (int x = width - 1; x >= from; --x) {
            if (row[x] != plain) {
                from = x + 1;
                break;
            }
        }
    }
    return from;
}

void keepLeftColumns(std::span<std::uint32_t> band, int width, int height, int keep) {
    // Each row moves towards the start, never over a row still to be moved.
    for (int y = 1; y < height; ++y) {
        std::memmove(band.data() + static_cast<std::size_t>(y) * keep,
                     band.data() + static_cast<std::size_t>(y) * width,
                     static_cast<std::size_t>(keep) * sizeof(std::uint32_t));
    }
}

} // namespace platform::desktop
