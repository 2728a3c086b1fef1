// The number picture formatter. Positions are handled from 1, as the places of a picture
// are counted, with `at` translating to the strings' own indices.
#include "records/NumberPicture.h"

#include <string>

namespace mero {
namespace {

bool isSuppressingPlace(char c) {
    return c == 'z' || c == 'Z';
}

// One-based view of a text.
char at(std::string_view text, std::size_t position) {
    return text[position - 1];
}
char& at(std::string& text, std::size_t position) {
    return text[position - 1];
}

// Fills the places after the point from the number's fraction digits, then mends the
// fraction's look (see the rules at the end).
void formatFraction(std::string& result, std::string_view number, std::size_t point) {
    const std::size_t numberPoint = number.find('.');
    std::size_t j = numberPoint == std::string_view::npos ? number.size() + 1 : numberPoint + 2;
    const auto within = [&] { return j <= number.size(); };

    for (std::size_t i = point + 1; i <= result.size(); ++i) {
        char& place = at(result, i);
        if (place == '9') {
            place = within() && at(number, j) != ' ' ? at(number, j) : '0';
        } else if (isSuppressingPlace(place)) {
            place = within() && at(number, j) != '0' ? at(number, j) : ' ';
        } else {
            continue;
        }
        if (within()) {
            ++j;
        }
    }

    const std::size_t firstShown = result.find_first_not_of(' ', point);
    if (firstShown != std::string::npos) {
        // A suppressed zero right after the point comes back: .05, not . 5.
        for (std::size_t i = point + 1; i < firstShown + 1; ++i) {
            at(result, i) = '0';
        }
    } else if (point == 1 || isSuppressingPlace(at(result, point - 1))) {
        result.erase(point - 1);
    }
}

void formatInteger(std::string& result, std::string number, std::size_t lastPlace) {
    std::size_t j = number.size();
    std::size_t first = number.empty() ? 1 : number.find_first_not_of(' ');
    first = first == std::string::npos ? number.size() : first + 1;
    // A zero integer part counts as no characters at all, so 'z' places stay blank.
    if (!number.empty() && first == number.size() && at(number, first) == '0') {
        at(number, first) = ' ';
        first = number.size() + 1;
    }
    for (std::size_t i = lastPlace; i >= 1; --i) {
        char& place = at(result, i);
        if (place == '9') {
            place = j >= first ? at(number, j) : '0';
        } else if (isSuppressingPlace(place)) {
            place = j >= first ? at(number, j) : ' ';
        } else {
            continue;
        }
        if (j > 0) {
            --j;
        }
    }
}

} // namespace

std::string formatPicture(std::string_view numberText, std::string_view picture) {
    std::string result(picture);
    const bool trimLeadingBlanks = picture.find('z') != std::string_view::npos;

    const std::size_t pointIndex = result.find('.');
    std::size_t lastIntegerPlace = result.size();
    if (pointIndex != std::string::npos) {
        formatFraction(result, numberText, pointIndex + 1);
        lastIntegerPlace = pointIndex;
    }

    std::string integerPart(numberText.substr(0, numberText.find('.')));
    formatInteger(result, std::move(integerPart), lastIntegerPlace);

    for (char& c : result) {
        if (c == ',') {
            c = ' ';
        } else if (c != ' ') {
            break;
        }
    }
    if (trimLeadingBlanks) {
        const std::size_t shown = result.find_first_not_of(' ');
        result.erase(0, shown == std::string::npos ? result.size() : shown);
    }
    return result;
}

std::string formatNumber(std::int32_t value, std::string_view picture) {
    std::string text = std::to_string(value);
    if (text.size() < 10) {
        text.insert(0, 10 - text.size(), ' ');
    }
    return formatPicture(text, picture);
}

} // namespace mero
