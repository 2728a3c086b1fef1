// A text stored as one length byte followed by room for its maximum number of characters,
// as the records file holds it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mero {

template <std::size_t Max>
struct LengthPrefixedText {
    static_assert(Max <= 255);
    static constexpr std::size_t MaxLength = Max;

    std::uint8_t length = 0;
    // Characters after `length` carry no meaning but are kept, so a file reads back whole.
    std::array<char, Max> chars{};

    std::string_view text() const { return {chars.data(), std::min<std::size_t>(length, Max)}; }

    // Longer values are cut to Max characters.
    void assign(std::string_view value) {
        const std::size_t n = std::min(value.size(), Max);
        std::copy_n(value.data(), n, chars.data());
        length = static_cast<std::uint8_t>(n);
    }
};

} // namespace mero
