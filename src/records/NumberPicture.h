// Laying a number's decimal text into a picture of digit places and literal characters,
// as the game clock does with "zzz,zzz,zz9".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mero {

inline constexpr std::string_view ClockPicture = "zzz,zzz,zz9";

// Picture characters: '9' a digit place that shows '0' when the number has none left;
// 'z' or 'Z' one that shows a blank instead; the first '.' the decimal point; anything
// else a literal, where a ',' among the result's leading blanks turns blank. A lower-case
// 'z' anywhere also drops the result's leading blanks.
std::string formatPicture(std::string_view numberText, std::string_view picture);

// The value's decimal text right-aligned in 10 characters, laid into the picture.
std::string formatNumber(std::int32_t value, std::string_view picture);

} // namespace mero
