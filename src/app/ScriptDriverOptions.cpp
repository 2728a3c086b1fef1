// Parsing merovantile-script's command line.
#include "app/ScriptDriverOptions.h"

#include "game/DealNumber.h"

#include <charconv>

namespace mero {
namespace {

// Empty text is refused first, since std::from_chars would fail on it anyway with no clearer
// message.
std::optional<int> parseDigits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars accepts a leading minus for int, so signs are refused explicitly; trailing
    // text such as "1 " and values beyond int are refused too.
    if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-' ||
        text.front() == '+') {
        return std::nullopt;
    }
    return value;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1 ... 12; parseStartTime checks that before it calls this, relying on the
    // short-circuit of ||.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

std::optional<platform::LocalDateTime> parseStartTime(std::string_view text) {
    // Fixed places: YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    // Each field is a fixed slice, so a four-digit year caps it at 9999 and a one-digit field such
    // as "3 " fails parseDigits.
    const auto year = parseDigits(text.substr(0, 4));
    const auto month = parseDigits(text.substr(5, 2));
    const auto day = parseDigits(text.substr(8, 2));
    const auto hour = parseDigits(text.substr(11, 2));
    const auto minute = parseDigits(text.substr(14, 2));
    const auto second = parseDigits(text.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    // Dates that do not exist, such as 2023-02-29 or 2024-04-31, are refused through daysInMonth;
    // year 0000 is refused by the lower bound.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return platform::LocalDateTime{*year, *month, *day, *hour, *minute, *second, 0};
}

std::optional<platform::Size> parseScreenSize(std::string_view text) {
    // The first 'x' splits the sides, so "640x480x2" leaves "480x2" as the height, which
    // parseDigits refuses.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = parseDigits(text.substr(0, x));
    const auto height = parseDigits(text.substr(x + 1));
    constexpr int largest = 16384;
    if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest) {
        return std::nullopt;
    }
    return platform::Size{*width, *height};
}

ParsedScriptOptions parseScriptOptions(std::span<const std::string_view> arguments) {
    ScriptOptions options;
    std::optional<std::string> script;
    const auto fail = [](std::string message) {
        return ParsedScriptOptions{std::nullopt, std::move(message)};
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only words beginning with "--" are options, so "-" (standard input) and "-h" are taken
        // as script paths.
        const bool isOption = argument.size() > 1 && argument.starts_with("--");
        if (!isOption) {
            if (script) {
                return fail("more than one script: " + std::string(argument));
            }
            script = std::string(argument);
            continue;
        }
        // Every option takes a value, so a trailing option with nothing after it is an error.
        if (i + 1 == arguments.size()) {
            return fail("missing value after " + std::string(argument));
        }
        // The next argument is consumed as the value whatever it looks like, even another "--"
        // word; an option given twice keeps the last value.
        const std::string_view value = arguments[++i];
        if (argument == "--dir") {
            if (value.empty()) {
                return fail("empty --dir");
            }
            options.programDirectory = std::string(value);
        } else if (argument == "--time") {
            const auto time = parseStartTime(value);
            if (!time) {
                return fail("bad --time \"" + std::string(value) +
                            "\": expected \"YYYY-MM-DD HH:MM:SS\"");
            }
            options.startTime = *time;
        } else if (argument == "--profile") {
            // Unlike --dir, an empty profile path is not refused here.
            options.profilePath = std::string(value);
        } else if (argument == "--screen") {
            const auto size = parseScreenSize(value);
            if (!size) {
                return fail("bad --screen " + std::string(value) + ": expected WxH");
            }
            options.screen = *size;
        } else if (argument == "--deal") {
            const auto deal = parseDealNumber(value);
            if (!deal) {
                return fail("bad --deal " + std::string(value) + ": expected 1 ... 4294967295");
            }
            options.firstDeal = *deal;
        } else {
            return fail("unknown option " + std::string(argument));
        }
    }
    // The first error ends parsing, so only one problem is reported per run.
    if (!script) {
        return fail("no script given");
    }
    options.scriptPath = *script;
    return {std::move(options), {}};
}

} // namespace mero
