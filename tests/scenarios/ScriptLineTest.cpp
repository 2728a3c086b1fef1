// The script driver's reading of script lines and of its command line.
#include "app/ScriptDriverCommand.h"
#include "app/ScriptDriverOptions.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace mero {
namespace {

using Kind = ScriptCommandKind;
using Status = ParsedScriptLine::Status;

// Returns the command even when the status check fails, so the caller's own checks still run and
// report.
ScriptCommand parsedCommand(std::string_view line) {
    const ParsedScriptLine parsed = parseScriptLine(line);
    EXPECT_EQ(parsed.status, Status::Command) << line << ": " << parsed.error;
    return parsed.command;
}

TEST(ScriptLine, BlankLinesAndCommentsAreSkipped) {
    // A lone "\r" counts as blank, so script files with CRLF line ends read the same as LF ones.
    for (std::string_view line : {"", "   ", "\t", "# a comment", "   # indented", "\r"}) {
        EXPECT_EQ(parseScriptLine(line).status, Status::Empty) << '"' << line << '"';
    }
}

struct PointCase {
    std::string_view line;
    Kind kind;
    platform::Point point;
};

class ScriptPointCommand : public testing::TestWithParam<PointCase> {};

TEST_P(ScriptPointCommand, ReadsKindAndPoint) {
    const ScriptCommand command = parsedCommand(GetParam().line);
    EXPECT_EQ(command.kind, GetParam().kind);
    EXPECT_EQ(command.point, GetParam().point);
}

// The rows cover runs of blanks, a tab between numbers, a trailing "\r" and negative coordinates.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptPointCommand,
    testing::Values(PointCase{"click 10 20", Kind::Click, {10, 20}},
                    PointCase{"press 0 0", Kind::Press, {0, 0}},
                    PointCase{"release -5 300", Kind::Release, {-5, 300}},
                    PointCase{"  move   7\t8  ", Kind::Move, {7, 8}},
                    PointCase{"rpress 1 2", Kind::RightPress, {1, 2}},
                    PointCase{"rrelease 3 4\r", Kind::RightRelease, {3, 4}},
                    PointCase{"movewindow -20 15", Kind::MoveWindow, {-20, 15}},
                    PointCase{"resizewindow 200 400", Kind::ResizeWindow, {200, 400}}));

// Command ids may be written in hexadecimal with 0x, and a wait of 0 is accepted.
TEST(ScriptLine, NumbersAndIds) {
    EXPECT_EQ(parsedCommand("command 102").number, 102);
    EXPECT_EQ(parsedCommand("syscommand 0xF060").number, 0xF060);
    EXPECT_EQ(parsedCommand("syscommand 149").kind, Kind::SysCommand);
    EXPECT_EQ(parsedCommand("wait 0").number, 0);
    EXPECT_EQ(parsedCommand("wait 27000").number, 27000);
}

// The third number is a signed notch count; the error table refuses 0 and -274 while 273 is
// accepted here.
TEST(ScriptLine, WheelReadsPointAndSignedNotches) {
    const ScriptCommand down = parsedCommand("wheel 30 40 -2");
    EXPECT_EQ(down.kind, Kind::Wheel);
    EXPECT_EQ(down.point, (platform::Point{30, 40}));
    EXPECT_EQ(down.number, -2);
    EXPECT_EQ(parsedCommand("wheel 0 0 273").number, 273);
}

// Only the single blank after "type" is dropped: "type  Player One" keeps " Player One", and a
// bare "type" gives empty text rather than an error.
TEST(ScriptLine, TypeKeepsTheRestOfTheLineWithItsBlanks) {
    EXPECT_EQ(parsedCommand("type Pat  ").text, "Pat  ");
    EXPECT_EQ(parsedCommand("type  Player One").text, " Player One");
    EXPECT_EQ(parsedCommand("type").text, "");
}

// A trailing "after N" is taken as the delay in milliseconds, while a lone number such as "2"
// stays button text.
TEST(ScriptLine, AnswerTakesAButtonTextWithBlanksAndAnOptionalDelay) {
    const ScriptCommand plain = parsedCommand("answer That's enough for now");
    EXPECT_EQ(plain.text, "That's enough for now");
    EXPECT_EQ(plain.answerAfterMs, 0);
    const ScriptCommand delayed = parsedCommand("answer OK after 450");
    EXPECT_EQ(delayed.text, "OK");
    EXPECT_EQ(delayed.answerAfterMs, 450);
    EXPECT_EQ(parsedCommand("answer 2").text, "2");
}

// The words hint, dialog and window choose the kind only when a file follows them; alone, the word
// is the file name.
TEST(ScriptLine, SnapshotTellsItsWindowFromItsFile) {
    const ScriptCommand table = parsedCommand("snapshot table.png");
    EXPECT_EQ(table.kind, Kind::Snapshot);
    EXPECT_EQ(table.text, "table.png");
    const ScriptCommand hint = parsedCommand("snapshot hint /tmp/h.png");
    EXPECT_EQ(hint.kind, Kind::SnapshotHint);
    EXPECT_EQ(hint.text, "/tmp/h.png");
    EXPECT_EQ(parsedCommand("snapshot dialog d.png").kind, Kind::SnapshotDialog);
    const ScriptCommand window = parsedCommand("snapshot window w.png");
    EXPECT_EQ(window.kind, Kind::SnapshotWindow);
    EXPECT_EQ(window.text, "w.png");
    // A table snapshot may be named like a window.
    EXPECT_EQ(parsedCommand("snapshot hint").kind, Kind::Snapshot);
}

// iota fills the values 5 to 52, one per card; the checks show the order of the line is kept,
// first to last.
TEST(ScriptLine, StockReadsFortyEightCardsBottomToTop) {
    std::vector<int> cards(48);
    std::iota(cards.begin(), cards.end(), 5);
    std::string line = "stock";
    for (int card : cards) {
        line += " " + std::to_string(card);
    }
    const ScriptCommand command = parsedCommand(line);
    EXPECT_EQ(command.kind, Kind::Stock);
    EXPECT_EQ(command.stock.front(), 5);
    EXPECT_EQ(command.stock.back(), 52);
    EXPECT_EQ(parsedCommand("stock random").kind, Kind::StockRandom);
}

// Key names are checked when the line is read, so an unknown modifier such as Hyper is an error.
TEST(ScriptLine, KeysAreCheckedByName) {
    EXPECT_EQ(parsedCommand("key Alt+Backspace").text, "Alt+Backspace");
    EXPECT_EQ(parseScriptLine("key Hyper+Q").status, Status::Error);
}

// The name is used as the test's name in the instantiation below.
struct ErrorCase {
    const char* name;
    std::string line;
};

class ScriptLineError : public testing::TestWithParam<ErrorCase> {};

// Each refused line must also carry a non-empty reason.
TEST_P(ScriptLineError, IsRefusedWithAReason) {
    const ParsedScriptLine parsed = parseScriptLine(GetParam().line);
    EXPECT_EQ(parsed.status, Status::Error) << GetParam().line;
    EXPECT_FALSE(parsed.error.empty());
}

// Builds 48 numbers: first, then 6 to 51, then repeated in place of 52; stockWith(5, 52) would be
// the full 5 to 52, so (4, 52) brings in a 4 and (5, 51) gives 51 twice.
std::string stockWith(int first, int repeated) {
    std::string line = "stock " + std::to_string(first);
    for (int card = 6; card <= 52; ++card) {
        line += " " + std::to_string(card == 52 ? repeated : card);
    }
    return line;
}

// Among the limits shown: a coordinate or window size of 40000 and a command id of 70000 are
// refused, and "dump" and "exit" take no argument.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptLineError,
    testing::Values(
        ErrorCase{"UnknownCommand", "jump 1 2"}, ErrorCase{"MissingCoordinate", "click 1"},
        ErrorCase{"ExtraCoordinate", "click 1 2 3"}, ErrorCase{"CoordinateNotANumber", "click x 2"},
        ErrorCase{"CoordinateOutOfRange", "click 1 40000"}, ErrorCase{"NegativeWait", "wait -1"},
        ErrorCase{"FractionalWait", "wait 1.5"}, ErrorCase{"WaitWithoutTime", "wait"},
        ErrorCase{"CommandWithoutId", "command"}, ErrorCase{"CommandIdTooLarge", "command 70000"},
        ErrorCase{"CommandIdWithLetters", "command 1x"}, ErrorCase{"DumpWithArgument", "dump now"},
        ErrorCase{"ExitWithArgument", "exit 0"}, ErrorCase{"AnswerWithoutTarget", "answer"},
        ErrorCase{"SnapshotWithoutFile", "snapshot"},
        ErrorCase{"ResizeWithoutHeight", "resizewindow 200"},
        ErrorCase{"NegativeWindowSize", "resizewindow -1 300"},
        ErrorCase{"WindowTooLargeToHold", "resizewindow 200 40000"},
        ErrorCase{"ShortStock", "stock 5 6 7"},
        ErrorCase{"StockWithAFoundationCard", stockWith(4, 52)},
        ErrorCase{"StockWithACardTwice", stockWith(5, 51)}, ErrorCase{"KeyWithoutName", "key"},
        ErrorCase{"WheelWithoutNotches", "wheel 1 2"}, ErrorCase{"WheelOfNoNotches", "wheel 1 2 0"},
        ErrorCase{"WheelTurnTooLarge", "wheel 1 2 -274"},
        ErrorCase{"WheelCoordinateNotANumber", "wheel x 2 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen size is written as WIDTHxHEIGHT, and the one argument that is not an option is the
// script path.
TEST(ScriptOptions, ReadsEveryOptionAndTheScript) {
    const std::vector<std::string_view> arguments = {
        "--dir", "/tmp/d",   "--time",  "1992-07-04 10:30:05", "--profile",
        "p.ini", "--screen", "800x600", "game.script"};
    const ParsedScriptOptions parsed = parseScriptOptions(arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->programDirectory, "/tmp/d");
    EXPECT_EQ(parsed.options->startTime, (platform::LocalDateTime{1992, 7, 4, 10, 30, 5, 0}));
    EXPECT_EQ(parsed.options->profilePath, "p.ini");
    EXPECT_EQ(parsed.options->screen, (platform::Size{800, 600}));
    EXPECT_EQ(parsed.options->scriptPath, "game.script");
}

TEST(ScriptOptions, DefaultsKeepARunIndependentOfTheMachine) {
    // "-" is accepted as the script path; without --dir or --profile those stay unset and the
    // start time is DefaultScriptStartTime.
    const std::vector<std::string_view> arguments = {"-"};
    const ParsedScriptOptions parsed = parseScriptOptions(arguments);
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->programDirectory);
    EXPECT_FALSE(parsed.options->profilePath);
    EXPECT_EQ(parsed.options->startTime, DefaultScriptStartTime);
    EXPECT_EQ(parsed.options->scriptPath, "-");
}

TEST(ScriptOptions, WrongCommandLinesAreRefused) {
    // Refused: no script, two scripts, an option without its value, an unknown option, 30
    // February, hour 24, unpadded month and day, a '*' separator and a zero width.
    const std::vector<std::vector<std::string_view>> wrong = {
        {},
        {"a.script", "b.script"},
        {"--dir"},
        {"--colour", "red", "a.script"},
        {"--time", "1992-02-30 10:00:00", "a.script"},
        {"--time", "1992-07-04 24:00:00", "a.script"},
        {"--time", "1992-7-4 10:00:00", "a.script"},
        {"--screen", "640*480", "a.script"},
        {"--screen", "0x480", "a.script"},
    };
    for (const auto& arguments : wrong) {
        const ParsedScriptOptions parsed = parseScriptOptions(arguments);
        // The first argument identifies the failing case; the empty command line prints nothing.
        EXPECT_FALSE(parsed.options) << (arguments.empty() ? "" : arguments.front());
        EXPECT_FALSE(parsed.error.empty());
    }
}

// Gregorian leap years: 1900, divisible by 100, has no 29 February, while 2000, divisible by 400,
// does.
TEST(ScriptOptions, LeapDaysAreRealDates) {
    EXPECT_TRUE(parseStartTime("1992-02-29 00:00:00"));
    EXPECT_FALSE(parseStartTime("1991-02-29 00:00:00"));
    EXPECT_TRUE(parseStartTime("2000-02-29 23:59:59"));
    EXPECT_FALSE(parseStartTime("1900-02-29 12:00:00"));
}

} // namespace
} // namespace mero
