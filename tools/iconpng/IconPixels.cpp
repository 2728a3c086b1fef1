// The desktop's icon pixels, byte by byte in the order PNG files keep them.
#include "IconPixels.h"

#include "platform/desktop/IconPixels.h"

#include <charconv>

namespace mero::iconpng {

// Reorders each 0xAARRGGBB pixel from iconArgbPixels into the bytes R, G, B, A. The reserve covers
// the size*size*4 bytes the loop appends.
std::vector<std::uint8_t> iconPixels(const platform::IconImage& icon, int size) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (const std::uint32_t argb :
         platform::desktop::iconArgbPixels(icon, platform::Size{size, size})) {
        pixels.insert(pixels.end(),
                      {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                       static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
    }
    return pixels;
}

std::optional<int> iconSizeOf(std::string_view text) {
    int size = 0;
    // from_chars must consume the whole text: "32px" fails the pointer check and "" fails with an
    // error. An overflowing number returns an error, and "0" or "2000" fall outside 1 to 1024.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), size);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || size < 1 ||
        size > 1024) {
        return std::nullopt;
    }
    return size;
}

} // namespace mero::iconpng
