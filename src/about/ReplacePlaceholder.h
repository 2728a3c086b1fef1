// Filling the about box's texts: every occurrence of a placeholder replaced, within the
// 255 characters a text may hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mero {

inline constexpr std::size_t MaxTextLength = 255;

// Replaces the first occurrence of placeholder, then searches again from the start, until
// none is left; the text is kept to MaxTextLength characters throughout. An empty placeholder
// changes nothing.
void replacePlaceholder(std::string& text, std::string_view placeholder,
                        std::string_view replacement);

} // namespace mero
