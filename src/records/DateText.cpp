// Building the record date text.
#include "records/DateText.h"

#include "platform/TextEncoding.h"

namespace mero {

std::string dateSeparatorFrom(const std::optional<std::string>& profileEntry) {
    if (!profileEntry) {
        return "-";
    }
    return std::string(platform::firstCharacters(*profileEntry, 1));
}

std::string dateText(int order, std::string_view separator, const CalendarDate& date) {
    // Adding 100 before the second modulo keeps the result within 0 to 99 even for a negative
    // year: -5 % 100 is -5, plus 100 is 95, and 95 % 100 stays 95.
    const int twoDigits = ((date.year % 100) + 100) % 100;
    std::string year = std::to_string(twoDigits);
    if (twoDigits < 10) {
        year.insert(0, "0");
    }
    const std::string month = std::to_string(date.month);
    const std::string day = std::to_string(date.day);
    // The view is copied into a std::string so it can join the other parts with +, which does not
    // take a string_view in C++20.
    const std::string sep(separator);
    // Order values other than 1 and 2, zero and negatives included, all fall through to month
    // first.
    switch (order) {
    case 1:
        return day + sep + month + sep + year;
    case 2:
        return year + sep + month + sep + day;
    default:
        return month + sep + day + sep + year;
    }
}

} // namespace mero
