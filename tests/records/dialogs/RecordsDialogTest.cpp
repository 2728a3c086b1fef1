// The records dialog: its fifteen value texts, and the reset with its question.
#include "records/RecordsDialog.h"

#include "platform/headless/Harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mero {
namespace {

// A FitsControl that always refuses forces the shortened fastest-time text; one that always
// accepts leaves it whole.
const FitsControl neverFits = [](std::string_view) { return false; };
const FitsControl alwaysFits = [](std::string_view) { return true; };

// Builds one difficulty's statistics in a single call, with the holder given as raw field text.
LevelStats stats(std::uint16_t games, std::uint16_t won, std::uint16_t most, std::uint16_t average,
                 std::uint16_t bestTime, std::string_view holder) {
    LevelStats result;
    result.games = games;
    result.won = won;
    result.mostCardsLeft = most;
    result.averageCardsLeft = average;
    result.bestTime = bestTime;
    result.holder.assign(holder);
    return result;
}

struct ValueCase {
    const char* name;
    LevelStats stats;
    // Exactly five texts, in the order the dialog lays them out for one difficulty.
    std::vector<std::string> texts; // games, won, most, average, fastest time
};

class RecordsValues : public testing::TestWithParam<ValueCase> {};

TEST_P(RecordsValues, ShowEachDifficultyInItsOwnControls) {
    // Each pass puts the case's statistics into one difficulty and leaves the others at their
    // defaults, so a level shown in another level's controls would fail.
    for (int level = 0; level < DifficultyCount; ++level) {
        RecordsFile records = defaultRecordsFile();
        records.levels[level] = GetParam().stats;
        const std::vector<RecordsValueText> texts = recordsValueTexts(records, neverFits);
        ASSERT_EQ(texts.size(), 15u);
        for (int field = 0; field < 5; ++field) {
            // The texts run five to a difficulty, level by level, and each carries the control id
            // from RecordsValueIds at the same place.
            const RecordsValueText& value = texts[level * 5 + field];
            EXPECT_EQ(value.controlId, RecordsValueIds[level][field]);
            EXPECT_EQ(value.text, GetParam().texts[field]) << "level " << level;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordsValues,
    testing::Values(ValueCase{"Empty", stats(0, 0, 0, 0, 0, ""), {"0", "0", "0", "0", ""}},
                    ValueCase{"NoFastestTimeDespiteHolder",
                              stats(3, 0, 12, 7, 0, "Pat 7-4-92"),
                              {"3", "0", "12", "7", ""}},
                    ValueCase{"Record",
                              stats(2, 1, 10, 5, 95, "Pat 7-4-92"),
                              {"2", "1", "10", "5", "95 seconds: Pat 7-4-92"}},
                    ValueCase{"CountsAboveSignedRangeAreUnsigned",
                              stats(40000, 32768, 65535, 40000, 65535, "Al 1-1-91"),
                              {"40000", "32768", "65535", "40000", "65535 seconds: Al 1-1-91"}},
                    ValueCase{"EmptyNameRecord",
                              stats(1, 1, 0, 0, 7, " 3-15-91"),
                              {"1", "1", "0", "0", "7 seconds:  3-15-91"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FastestTimeText, ALongTextThatDoesNotFitLosesTheEndOfTheNameNotTheDate) {
    const std::string name(39, 'N');
    const LevelStats record = stats(1, 1, 0, 0, 1234, name + " 12-31-91");
    const std::string whole = "1234 seconds: " + name + " 12-31-91";
    // "1234 seconds: " is 14 characters, the 39-letter name 39 and " 12-31-91" 9, so 62, which is
    // over 60.
    ASSERT_EQ(whole.size(), 62u);
    EXPECT_EQ(fastestTimeText(record, alwaysFits), whole);
    // Cutting two letters brings it to 14 + 37 + 9 = 60 with the date kept whole.
    EXPECT_EQ(fastestTimeText(record, neverFits),
              "1234 seconds: " + name.substr(0, 37) + " 12-31-91");
}

TEST(FastestTimeText, AtMostSixtyCharactersIsShownWhole) {
    const std::string holder = std::string(37, 'N') + " 1-1-91"; // 44 characters
    const LevelStats record = stats(1, 1, 0, 0, 12345, holder);
    // "12345 seconds: " is 15 characters and the holder 44, so 59; that is within 60, and the text
    // stays whole even when the control says it does not fit.
    EXPECT_EQ(fastestTimeText(record, neverFits), "12345 seconds: " + holder);
}

TEST(FastestTimeText, AHolderWithoutANameIsCutAtTheEnd) {
    // A damaged file: fifty characters without a blank.
    const LevelStats record = stats(1, 1, 0, 0, 999, std::string(50, 'x'));
    const std::string text = fastestTimeText(record, neverFits);
    EXPECT_EQ(text.size(), FastestTimeRoom);
    EXPECT_TRUE(text.starts_with("999 seconds: xxx"));
}

// The dialog itself on the headless backend, over a plain main window.
class RecordsDialogRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start([] { return std::make_unique<platform::Window>(); }));
        // Startup events are drained so run returns only what the dialog produced.
        harness.takeEvents();
        records.levels[Easy] = stats(2, 1, 10, 5, 95, "Pat 7-4-92");
        // Hard has a count above the signed range and no best time, so its fastest-time text must
        // be empty.
        records.levels[Hard] = stats(40000, 3, 1, 1, 0, "");
    }

    std::vector<std::string> run() {
        runRecordsDialog(*harness.mainWindow(), records);
        // Each call opens the dialog once over the same records and returns only that opening's
        // events.
        return harness.takeEvents();
    }

    static bool has(const std::vector<std::string>& events, const std::string& line) {
        return std::find(events.begin(), events.end(), line) != events.end();
    }

    platform::headless::Harness harness;
    RecordsFile records = defaultRecordsFile();
};

TEST_F(RecordsDialogRun, OpensWithEveryValueFilled) {
    harness.answer("OK");
    const std::vector<std::string> events = run();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "dialog RECORDS \"Merovantile Solitaire Records\"");
    // The expected texts come from SetUp: 40000 appears only in Hard's statistics, and "95
    // seconds: Pat 7-4-92" only in Easy's.
    EXPECT_TRUE(has(events, "control 204 \"2\""));
    EXPECT_TRUE(has(events, "control 107 \"5\""));
    EXPECT_TRUE(has(events, "control 119 \"95 seconds: Pat 7-4-92\""));
    EXPECT_TRUE(has(events, "control 123 \"40000\""));
    EXPECT_TRUE(has(events, "control 132 \"\""));
    // Closing with OK leaves the statistics untouched.
    EXPECT_EQ(records.levels[Easy].games, 2);
}

TEST_F(RecordsDialogRun, ALongFastestTimeIsShownWholeOnlyWhenItFitsItsControl) {
    // Both texts pass the 60 characters; narrow letters fit the control, wide ones do not.
    records.levels[Easy] = stats(1, 1, 0, 0, 12345, std::string(39, 'i') + " 1.1.91");
    records.levels[Intermediate] = stats(1, 1, 0, 0, 1234, std::string(39, 'N') + " 12-31-91");
    harness.answer("OK");
    const std::vector<std::string> events = run();
    EXPECT_TRUE(has(events, "control 119 \"12345 seconds: " + std::string(39, 'i') + " 1.1.91\""));
    EXPECT_TRUE(has(events, "control 121 \"1234 seconds: " + std::string(37, 'N') + " 12-31-91\""));
}

TEST_F(RecordsDialogRun, OkAsksNothing) {
    harness.answer("OK");
    const std::vector<std::string> events = run();
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const std::string& e) { return e.starts_with("messagebox"); }));
}

TEST_F(RecordsDialogRun, ResetConfirmedZeroesEveryDifficulty) {
    // The answers are used in the order they are asked for: Reset in the dialog, then OK to the
    // question.
    harness.answer("Reset");
    harness.answer("OK");
    const std::vector<std::string> events = run();
    EXPECT_TRUE(has(events, "messagebox \"Reset Records\" \"You are about to reset all Records - "
                            "are you sure?\" none"));
    // Every difficulty is zeroed in the caller's records, not only the ones that held values.
    for (const LevelStats& level : records.levels) {
        EXPECT_EQ(level.games, 0);
        EXPECT_EQ(level.bestTime, 0);
        EXPECT_TRUE(level.holder.text().empty());
    }
    // The next opening shows the zeroes and the empty fastest times.
    harness.answer("OK");
    const std::vector<std::string> again = run();
    EXPECT_TRUE(has(again, "control 204 \"0\""));
    EXPECT_TRUE(has(again, "control 119 \"\""));
}

TEST_F(RecordsDialogRun, ResetCancelledKeepsTheStatistics) {
    harness.answer("Reset");
    // Cancel to the question must leave every difficulty as it was, Hard's 40000 included.
    harness.answer("Cancel");
    run();
    EXPECT_EQ(records.levels[Easy].games, 2);
    EXPECT_EQ(records.levels[Easy].bestTime, 95);
    EXPECT_EQ(records.levels[Hard].games, 40000);
}

TEST_F(RecordsDialogRun, EscapeAsksTheResetQuestionAsResetDoes) {
    bool escaped = false;
    // The first time the Records dialog waits for an answer, Escape is pressed; every window that
    // waits after that, the question included, gets OK.
    harness.backend().setMissingAnswerHandler([&](platform::Window&, const std::string& name) {
        if (name == "RECORDS" && !escaped) {
            escaped = true;
            harness.key("Escape");
            return;
        }
        harness.answer("OK");
    });
    const std::vector<std::string> events = run();
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) {
        return e.starts_with("messagebox \"Reset Records\"");
    }));
    // Escape followed by OK to the question resets the records just as the Reset button does.
    EXPECT_EQ(records.levels[Easy].games, 0);
}

} // namespace
} // namespace mero
