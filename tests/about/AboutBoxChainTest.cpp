// The about box and its pages as a reader goes through them: which pages open for which
// buttons, keys and clicks on the fish.
#include "AboutHarness.h"
#include "about/AboutBox.h"
#include "about/FishButton.h"

namespace mero {
namespace {

using testing::AboutHarness;

// One reader's run: steps are answered to the waiting dialogs in order. expectedDialogs lists the
// templates in the order they open. expectedFishPressed is fishPressed once the box has closed.
struct ChainCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> expectedDialogs;
    bool expectedFishPressed;
    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class AboutBoxChain : public ::testing::TestWithParam<ChainCase> {};

// The six templates, in the order a reader who reads to the end opens them.
const std::vector<std::string> AllPages = {"ABOUT",  "ABOUT2", "ABOUT3",
                                           "ABOUT4", "ABOUT5", "ABOUT6"};

TEST_P(AboutBoxChain, OpensThePagesTheReaderAsksFor) {
    const ChainCase& c = GetParam();
    AboutHarness about;
    ASSERT_TRUE(about.started);
    // Discards the events logged while the harness started, so only the dialogs opened by
    // showAboutBox are compared.
    about.openedDialogs();
    about.readerSteps(c.steps);
    showAboutBox(about.main());
    EXPECT_EQ(about.openedDialogs(), c.expectedDialogs);
    // fishPressed is read after showAboutBox has returned, so it keeps its value from the box that
    // just closed.
    EXPECT_EQ(fishPressed, c.expectedFishPressed);
    // No modal window is left, so the steps closed every page they opened.
    EXPECT_EQ(about.harness.modalWindow(), nullptr);
}

// Step "204" clicks that control on ABOUT; every case that takes it expects ABOUT2 to open and
// fishPressed to be set. Escape on pages ABOUT2 to ABOUT6 still opens the next page, as the second
// button does. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Readers, AboutBoxChain,
    ::testing::Values(ChainCase{"OkEndsIt", {"Ok"}, {"ABOUT"}, false},
                      ChainCase{"EscapeEndsIt", {"Escape"}, {"ABOUT"}, false},
                      ChainCase{"FishThenEnoughOnTheFirstPage",
                                {"204", "That's enough for now"},
                                {"ABOUT", "ABOUT2"},
                                true},
                      ChainCase{"EnoughOnTheSecondPage",
                                {"204", "More about the Fish...", "That's enough for now"},
                                {"ABOUT", "ABOUT2", "ABOUT3"},
                                true},
                      ChainCase{"EnoughOnTheThirdPage",
                                {"204", "More about the Fish...", "What Christians believe...",
                                 "That's enough for now"},
                                {"ABOUT", "ABOUT2", "ABOUT3", "ABOUT4"},
                                true},
                      ChainCase{"EveryPageToTheEnd",
                                {"204", "More about the Fish...", "What Christians believe...",
                                 "I want to know more of God...", "Amen!", "Rejoice in the Lord!"},
                                AllPages,
                                true},
                      ChainCase{"EscapeLeadsOnLikeTheSecondButton",
                                {"204", "Escape", "Escape", "Escape", "Amen!", "Escape"},
                                AllPages,
                                true},
                      ChainCase{"EscapeOnTheInvitationStillShowsTheLastPage",
                                {"204", "More about the Fish...", "What Christians believe...",
                                 "I want to know more of God...", "Escape", "Rejoice in the Lord!"},
                                AllPages,
                                true}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

class AboutBoxOpening : public ::testing::Test {
protected:
    AboutHarness about;
};

// The single step "Ok" closes ABOUT at once, so the events hold only that page's texts.
TEST_F(AboutBoxOpening, ShowsTheTextsWithTheirPlaceholdersFilled) {
    ASSERT_TRUE(about.started);
    // Clears the startup events, so only lines from this about box are searched.
    about.harness.takeEvents();
    about.readerSteps({"Ok"});
    showAboutBox(about.main());
    const std::vector<std::string> events = about.harness.takeEvents();
    auto logged = [&](const std::string& line) {
        return std::find(events.begin(), events.end(), line) != events.end();
    };
    EXPECT_TRUE(logged("dialog ABOUT \"About...\"")) << ::testing::PrintToString(events);
    EXPECT_TRUE(logged("control 202 \"Merovantile Solitaire version 1.12\""))
        << ::testing::PrintToString(events);
    // No logged line may still hold a '~', so every placeholder in the texts has been replaced.
    for (const std::string& line : events) {
        EXPECT_EQ(line.find('~'), std::string::npos) << line;
    }
    // rfind(..., 0) == 0 tests for the prefix, so only control 203's line must contain the year.
    const bool yearShown = std::any_of(events.begin(), events.end(), [](const std::string& line) {
        return line.rfind("control 203 ", 0) == 0 && line.find("1991") != std::string::npos;
    });
    EXPECT_TRUE(yearShown) << ::testing::PrintToString(events);
}

// The first box takes "204", then "That's enough for now", which closes both pages, as the
// FishThenEnough case shows. The "Ok" left over answers ABOUT in the second box, and opening that
// box clears fishPressed again.
TEST_F(AboutBoxOpening, AnotherAboutBoxClearsTheFishOfTheLastOne) {
    ASSERT_TRUE(about.started);
    about.readerSteps({"204", "That's enough for now", "Ok"});
    showAboutBox(about.main());
    EXPECT_TRUE(fishPressed);
    showAboutBox(about.main());
    EXPECT_FALSE(fishPressed);
}

TEST_F(AboutBoxOpening, ControlClassesAreKnownOnlyWhileTheAboutBoxExists) {
    ASSERT_TRUE(about.started);
    bool knownWhileOpen = false;
    // This action is taken in place of any step for the first dialog that waits, so the window
    // classes are looked up while ABOUT is open.
    about.whenDialogWaits([&](platform::Dialog& dialog) {
        const platform::WindowClass* logo = platform::findClass("ASPLogo");
        const platform::WindowClass* fish = platform::findClass("IXOYEBTN");
        knownWhileOpen = logo && fish;
        if (logo && fish) {
            EXPECT_EQ(logo->cursor, platform::ClassCursor::Arrow);
            EXPECT_EQ(fish->cursor, platform::ClassCursor::Cross);
            EXPECT_EQ(fish->style, platform::CS_HREDRAW | platform::CS_VREDRAW);
            EXPECT_FALSE(fish->background.has_value());
        }
        // No step is given, so the action must end the dialog itself or showAboutBox would not
        // return.
        dialog.endDialog(platform::IDOK);
    });
    showAboutBox(about.main());
    EXPECT_TRUE(knownWhileOpen);
    // After showAboutBox returns, neither class can be found any more.
    EXPECT_EQ(platform::findClass("ASPLogo"), nullptr);
    EXPECT_EQ(platform::findClass("IXOYEBTN"), nullptr);
}

} // namespace
} // namespace mero
