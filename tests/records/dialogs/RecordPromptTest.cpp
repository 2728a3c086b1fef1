// The record prompt: the proposed name, the beep, and the record stored with today's date in
// the profile's order.
#include "records/RecordPrompt.h"

#include "platform/Profile.h"
#include "platform/headless/Harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mero {
namespace {

namespace fs = std::filesystem;

// One row of the table: name labels the case and its temporary folder, profile is written as the
// profile file when not empty, typed is what the player enters, and holder is the text the field
// must hold afterwards.
struct PromptCase {
    const char* name;
    std::string profile; // the profile file's text; empty for no file
    std::string typed;
    std::string holder; // stored afterwards
};

// Each case gets its own program directory and harness, so a profile written for one case is never
// seen by another.
class RecordPrompt : public testing::TestWithParam<PromptCase> {
protected:
    void SetUp() override {
        // The process id and the case name keep the folder apart from other runs and other cases.
        directory = fs::temp_directory_path() /
                    ("record-prompt-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::create_directories(directory);
        platform::headless::HarnessOptions options;
        options.startTime = {1992, 7, 4, 9, 30, 0, 0};
        options.programDirectory = directory.string();
        const fs::path profile = directory / "profile.ini";
        // Without text no file is written, but its path is still given; the NoProfile case then
        // expects month-day-year joined by hyphens.
        if (!GetParam().profile.empty()) {
            std::ofstream(profile) << GetParam().profile;
        }
        options.profilePath = profile.string();
        harness = std::make_unique<platform::headless::Harness>(options);
        ASSERT_TRUE(harness->start([] { return std::make_unique<platform::Window>(); }));
        // Draining the startup events makes the prompt's beep the first event the test reads.
        harness->takeEvents();
    }
    void TearDown() override {
        // The harness goes before the folder it was given as program directory is removed.
        harness.reset();
        fs::remove_all(directory);
    }

    fs::path directory;
    std::unique_ptr<platform::headless::Harness> harness;
};

TEST_P(RecordPrompt, StoresTheTimeAndNameWithTheProfilesDate) {
    LevelStats stats;
    stats.bestTime = 300;
    stats.holder.assign("Player One 3-15-91");
    // The answer is queued before the prompt opens inside askRecordHolder.
    harness->answer("OK", GetParam().typed);
    askRecordHolder(*harness->mainWindow(), stats, 131);
    const std::vector<std::string> events = harness->takeEvents();
    // Checked first so that reading events[0] and events[1] stays in range.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "beep");
    EXPECT_EQ(events[1], "dialog 32514 \"Enter your name\"");
    // The proposed name is the old holder without its date: "Player One 3-15-91" gives "Player
    // One".
    EXPECT_NE(std::find(events.begin(), events.end(), "control 101 \"Player One\""), events.end());
    EXPECT_NE(
        std::find(events.begin(), events.end(), "control 100 \"You Won! - In Record Time!!\""),
        events.end());
    // 131 seconds is stored although the prompt is asked for whatever time it is handed.
    EXPECT_EQ(stats.bestTime, 131);
    EXPECT_EQ(stats.holder.text(), GetParam().holder);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordPrompt,
    testing::Values(
        PromptCase{"NoProfile", "", "Pat  ", "Pat 7-4-92"},
        PromptCase{"DayFirstWithStop", "[intl]\niDate=1\nsDate=.\n", "Pat", "Pat 4.7.92"},
        PromptCase{"YearFirstWithSlash", "[intl]\niDate=2\nsDate=/\n", "Pat", "Pat 92/7/4"},
        PromptCase{"EmptySeparator", "[intl]\nsDate=\n", "Pat", "Pat 7492"},
        PromptCase{"EmptyName", "", "", " 7-4-92"}),
    [](const auto& info) { return std::string(info.param.name); });

class RecordPromptCancel : public testing::Test {
protected:
    platform::headless::Harness harness;
};

TEST_F(RecordPromptCancel, KeepsTheOldRecord) {
    ASSERT_TRUE(harness.start([] { return std::make_unique<platform::Window>(); }));
    LevelStats stats;
    stats.bestTime = 300;
    stats.holder.assign("Player One 3-15-91");
    // The typed text must be thrown away along with the answer.
    harness.answer("Cancel", "Someone Else");
    askRecordHolder(*harness.mainWindow(), stats, 131);
    EXPECT_EQ(stats.bestTime, 300);
    EXPECT_EQ(stats.holder.text(), "Player One 3-15-91");
}

TEST_F(RecordPromptCancel, ProposesAtMostThirtyNineCharacters) {
    ASSERT_TRUE(harness.start([] { return std::make_unique<platform::Window>(); }));
    LevelStats stats;
    stats.bestTime = 300;
    // A blank as date separator makes part of the date count as name.
    stats.holder.assign(std::string(38, 'A') + " 3 15 91");
    harness.answer("OK");
    askRecordHolder(*harness.mainWindow(), stats, 20);
    const auto events = harness.takeEvents();
    const std::string proposed = "control 101 \"" + std::string(38, 'A') + " \"";
    EXPECT_NE(std::find(events.begin(), events.end(), proposed), events.end());
}

} // namespace
} // namespace mero
