// The short date of a record holder's text, in the order and with the separator of the
// user's profile ("iDate" and "sDate" of section "intl").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mero {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The separator as the profile gives it, with room for one character: "-" when the entry
// is missing, nothing when it is empty, otherwise its first character (of a UTF-8 text).
std::string dateSeparatorFrom(const std::optional<std::string>& profileEntry);

// Order 1: D sep M sep Y; 2: Y sep M sep D; any other: M sep D sep Y. Y is the year's
// last two digits (05 for 2005), M and D have no leading zeros.
std::string dateText(int order, std::string_view separator, const CalendarDate& date);

} // namespace mero
