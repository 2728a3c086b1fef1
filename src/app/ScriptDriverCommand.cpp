// Parsing the lines of a merovantile-script script.
#include "app/ScriptDriverCommand.h"

#include "platform/headless/Harness.h"
#include "platform/windows/Message.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

namespace mero {
namespace {

using Kind = ScriptCommandKind;

// The largest value a 32-bit signed integer holds; it bounds both `wait` and the delay of `answer
// ... after`.
constexpr std::int64_t LongestWaitMs = 2'147'483'647;
constexpr int FirstStockCard = 5; // the Ace to Four of spades start the foundations
constexpr int LastCard = 52;
// A window side the desktop could give, with room for the largest screens; more would only
// make a picture too large to hold.
constexpr int MaxWindowSide = 8192;

// Only blanks and tabs are cut; a line of nothing but blanks gives an empty view, which callers
// treat as an empty line or an empty argument.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Runs of blanks and tabs count as one separator, so "click  3\t4" gives three words; the views
// point into `text` and live only as long as it does.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') {
            ++end;
        }
        if (end > i) {
            result.push_back(text.substr(i, end - i));
        }
        i = end;
    }
    return result;
}

// A decimal number, or 0x hex, within [lowest, highest].
std::optional<std::int64_t> parseNumber(std::string_view text, std::int64_t lowest,
                                        std::int64_t highest) {
    // A minus sign may come before the 0x prefix, so "-0x10" gives -16 and "0x1F" gives 31.
    int base = 10;
    bool negative = false;
    if (text.starts_with('-')) {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // std::from_chars takes a leading '-' of its own, so a second sign after the one already
    // removed (as in "--5" or "-0x-5") is turned away here.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // An out-of-range value sets `error`, and trailing text such as "12abc" leaves `end` short of
    // the end; both reject the word.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The parsed magnitude is at most the largest int64, so negating it cannot overflow.
    value = negative ? -value : value;
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// Every other field keeps its default, so a command only carries the arguments its kind uses.
ScriptCommand commandOf(Kind kind) {
    ScriptCommand parsed;
    parsed.kind = kind;
    return parsed;
}

ParsedScriptLine error(std::string message) {
    ParsedScriptLine result;
    result.status = ParsedScriptLine::Status::Error;
    result.error = std::move(message);
    return result;
}

ParsedScriptLine command(ScriptCommand parsed) {
    ParsedScriptLine result;
    result.status = ParsedScriptLine::Status::Command;
    result.command = std::move(parsed);
    return result;
}

const std::map<std::string_view, Kind>& pointCommands() {
    // Built once, on the first call; the keys are views of string literals, which live for the
    // whole program.
    static const std::map<std::string_view, Kind> table = {
        {"click", Kind::Click},           {"press", Kind::Press},
        {"release", Kind::Release},       {"move", Kind::Move},
        {"rpress", Kind::RightPress},     {"rrelease", Kind::RightRelease},
        {"movewindow", Kind::MoveWindow},
    };
    return table;
}

const std::map<std::string_view, Kind>& bareCommands() {
    static const std::map<std::string_view, Kind> table = {
        {"minimize", Kind::Minimize},
        {"restore", Kind::Restore},
        {"dump", Kind::Dump},
        {"exit", Kind::Exit},
    };
    return table;
}

ParsedScriptLine parsePoint(Kind kind, std::string_view name,
                            const std::vector<std::string_view>& args) {
    // Coordinates are held to the signed 16-bit range, so "click -5 300" is taken and "click 40000
    // 0" is not.
    if (args.size() != 2) {
        return error(std::string(name) + " needs X and Y");
    }
    const auto x = parseNumber(args[0], -32768, 32767);
    const auto y = parseNumber(args[1], -32768, 32767);
    if (!x || !y) {
        return error("bad number in " + std::string(name) + ": expected X Y as whole numbers");
    }
    ScriptCommand parsed = commandOf(kind);
    parsed.point = {static_cast<int>(*x), static_cast<int>(*y)};
    return command(std::move(parsed));
}

// "wheel X Y N": N notches, positive away from the user, with the pointer at X Y.
ParsedScriptLine parseWheel(const std::vector<std::string_view>& args) {
    if (args.size() != 3) {
        return error("wheel needs X, Y and the notches");
    }
    // The first two words go through the same checks as a mouse command, so a bad X or Y gives the
    // wheel an error that names "wheel".
    ParsedScriptLine parsed = parsePoint(Kind::Wheel, "wheel", {args[0], args[1]});
    if (parsed.status == ParsedScriptLine::Status::Error) {
        return parsed;
    }
    const auto notches =
        parseNumber(args[2], -platform::MaxWheelNotches, platform::MaxWheelNotches);
    // Zero notches is refused even though it lies inside the range.
    if (!notches || *notches == 0) {
        return error("bad notches in wheel: expected a whole number from " +
                     std::to_string(-platform::MaxWheelNotches) + " to " +
                     std::to_string(platform::MaxWheelNotches) + ", not 0");
    }
    parsed.command.number = *notches;
    return parsed;
}

ParsedScriptLine parseStock(const std::vector<std::string_view>& args) {
    // "random" counts only as the sole word; "stock random 5" falls through and is rejected for
    // its word count.
    if (args.size() == 1 && args[0] == "random") {
        return command(commandOf(Kind::StockRandom));
    }
    if (args.size() != static_cast<std::size_t>(StockSize)) {
        return error("stock needs 48 card codes (or random), got " + std::to_string(args.size()));
    }
    ScriptCommand parsed = commandOf(Kind::Stock);
    // Indexed by the card code itself, so slots 0 to 4 are never touched; the range 5 ... 52 holds
    // 48 values, and codes that are all distinct and in range cannot repeat a card.
    std::array<bool, LastCard + 1> seen{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto card = parseNumber(args[i], FirstStockCard, LastCard);
        if (!card) {
            return error("bad card code " + std::string(args[i]) + " in stock: the stock holds " +
                         "the cards 5 ... 52");
        }
        if (seen[*card]) {
            return error("card " + std::string(args[i]) + " is twice in the stock");
        }
        seen[*card] = true;
        // The codes are stored in the order written, which the header gives as bottom to top.
        parsed.stock[i] = static_cast<Card>(*card);
    }
    return command(std::move(parsed));
}

ParsedScriptLine parseAnswer(std::string_view rest) {
    ScriptCommand parsed = commandOf(Kind::Answer);
    std::string_view target = trimmed(rest);
    // "answer X after MS" lets virtual time pass inside the modal window before the answer.
    const auto afterAt = target.rfind(" after ");
    if (afterAt != std::string_view::npos) {
        // Seven is the length of " after ", so the delay text starts right after that word and its
        // blank; "OK after 500" gives target "OK" and 500 ms.
        const auto delay = parseNumber(trimmed(target.substr(afterAt + 7)), 0, LongestWaitMs);
        if (delay) {
            parsed.answerAfterMs = *delay;
            target = trimmed(target.substr(0, afterAt));
        }
    }
    if (target.empty()) {
        return error("answer needs a control id or a button text");
    }
    parsed.text = std::string(target);
    return command(std::move(parsed));
}

// "resizewindow W H": the desktop sizes the outer window, as a player dragging its frame.
ParsedScriptLine parseResizeWindow(const std::vector<std::string_view>& args) {
    if (args.size() != 2) {
        return error("resizewindow needs a width and a height");
    }
    // A side of 0 is accepted, unlike on the command line's screen size.
    const auto width = parseNumber(args[0], 0, MaxWindowSide);
    const auto height = parseNumber(args[1], 0, MaxWindowSide);
    if (!width || !height) {
        return error("bad size in resizewindow: expected W H as whole numbers from 0 to " +
                     std::to_string(MaxWindowSide));
    }
    ScriptCommand parsed = commandOf(Kind::ResizeWindow);
    parsed.point = {static_cast<int>(*width), static_cast<int>(*height)};
    return command(std::move(parsed));
}

ParsedScriptLine parseSnapshot(const std::vector<std::string_view>& args, std::string_view rest) {
    if (args.empty()) {
        return error("snapshot needs a file name");
    }
    Kind kind = Kind::Snapshot;
    // The file name comes from the rest of the line rather than the words, so blanks inside it are
    // kept.
    std::string_view file = trimmed(rest);
    // A qualifier counts only when another word follows it; "snapshot hint" alone saves a plain
    // snapshot to a file called "hint".
    if (args.size() > 1 && (args[0] == "hint" || args[0] == "dialog" || args[0] == "window")) {
        kind = args[0] == "hint"     ? Kind::SnapshotHint
               : args[0] == "dialog" ? Kind::SnapshotDialog
                                     : Kind::SnapshotWindow;
        // The trimmed rest begins with the qualifier, so cutting its length leaves the file name.
        file = trimmed(file.substr(args[0].size()));
    }
    ScriptCommand parsed = commandOf(kind);
    parsed.text = std::string(file);
    return command(std::move(parsed));
}

} // namespace

ParsedScriptLine parseScriptLine(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') {
        // A default ParsedScriptLine has Status::Empty, which marks a line with nothing to run.
        return {};
    }
    const auto all = words(content);
    // `content` is not empty and not all blanks here, so `all` has at least one word.
    const std::string_view name = all.front();
    const std::vector<std::string_view> args(all.begin() + 1, all.end());
    // The rest still starts with the blank after the name; the answer, snapshot and key-error
    // paths trim or cut it themselves.
    const std::string_view rest = content.substr(name.size());

    if (const auto found = pointCommands().find(name); found != pointCommands().end()) {
        return parsePoint(found->second, name, args);
    }
    if (const auto found = bareCommands().find(name); found != bareCommands().end()) {
        if (!args.empty()) {
            return error(std::string(name) + " takes no arguments");
        }
        return command(commandOf(found->second));
    }
    if (name == "wheel") {
        return parseWheel(args);
    }
    if (name == "key") {
        // The key name is checked now, so an unknown key stops the script at this line rather than
        // when it runs.
        if (args.size() != 1 || !platform::headless::parseKeyName(args[0])) {
            return error("unknown key: " + std::string(trimmed(rest)));
        }
        ScriptCommand parsed = commandOf(Kind::Key);
        parsed.text = std::string(args[0]);
        return command(std::move(parsed));
    }
    if (name == "command" || name == "syscommand" || name == "wait") {
        const bool isWait = name == "wait";
        // Ids are held to 0 ... 0xFFFF; a missing or extra argument yields no value and so the
        // same error as a bad number.
        const auto value = args.size() == 1
                               ? parseNumber(args[0], 0, isWait ? LongestWaitMs : 0xFFFF)
                               : std::nullopt;
        if (!value) {
            return error("bad number in " + std::string(name) +
                         (isWait ? ": expected milliseconds" : ": expected an id"));
        }
        ScriptCommand parsed = commandOf(isWait              ? Kind::Wait
                                         : name == "command" ? Kind::Command
                                                             : Kind::SysCommand);
        parsed.number = *value;
        return command(std::move(parsed));
    }
    if (name == "answer") {
        return parseAnswer(rest);
    }
    if (name == "type") {
        // The rest of the line after the one blank that follows the word, blanks included.
        ScriptCommand parsed = commandOf(Kind::Type);
        // The untrimmed line is used so that trailing blanks survive; only blanks stand before the
        // name, so the first "type" found is the name itself, and "type  hi" gives " hi" while a
        // bare "type" gives an empty text.
        const std::string_view afterName = line.substr(line.find("type") + 4);
        parsed.text = std::string(afterName.empty() ? afterName : afterName.substr(1));
        return command(std::move(parsed));
    }
    if (name == "stock") {
        return parseStock(args);
    }
    if (name == "deal") {
        // The upper bound is the largest unsigned 32-bit value, matching the std::uint32_t that
        // chooseDeal takes.
        const auto value = args.size() == 1 ? parseNumber(args[0], 1, 4294967295LL) : std::nullopt;
        if (!value) {
            return error("bad deal number: expected 1 ... 4294967295");
        }
        ScriptCommand parsed = commandOf(Kind::Deal);
        parsed.number = *value;
        return command(std::move(parsed));
    }
    if (name == "resizewindow") {
        return parseResizeWindow(args);
    }
    if (name == "snapshot") {
        return parseSnapshot(args, rest);
    }
    return error("unknown command " + std::string(name));
}

// Every kind not listed, mouse commands and `exit` among them, is reported as not runnable while a
// modal window waits.
bool runsInsideModal(ScriptCommandKind kind) {
    switch (kind) {
    case Kind::Answer:
    case Kind::Type:
    case Kind::Key:
    case Kind::Wait:
    case Kind::Dump:
    case Kind::Snapshot:
    case Kind::SnapshotHint:
    case Kind::SnapshotDialog:
    case Kind::SnapshotWindow:
        return true;
    default:
        return false;
    }
}

} // namespace mero
