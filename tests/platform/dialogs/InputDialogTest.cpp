// The standard input dialog from the program's template 32514, and the program's own script.
#include "platform/windows/InputDialog.h"

#include "DialogHarness.h"
#include "Pictures.h"
#include "platform/resources/ProgramScript.h"

namespace platform::testing {
namespace {

using InputDialogs = DialogHarness;

TEST_F(InputDialogs, OkReturnsTheTypedTextAndLogsTheDialog) {
    harness.takeEvents();
    // The dialog is answered with OK and this text, and the trailing spaces come back untouched.
    harness.answer("OK", std::string("Pat  "));
    const std::optional<std::string> name =
        inputDialog(&main(), "Enter your name", "You Won! - In Record Time!!", "Player One", 39);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "Pat  ");
    const std::vector<std::string> events = eventsStartingWith("");
    ASSERT_FALSE(events.empty());
    // The first logged event names template 32514 and its caption. Control 100 gets the prompt and
    // control 101 the initial text.
    EXPECT_EQ(events.front(), "dialog 32514 \"Enter your name\"");
    EXPECT_NE(
        std::find(events.begin(), events.end(), "control 100 \"You Won! - In Record Time!!\""),
        events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "control 101 \"Player One\""), events.end());
}

TEST_F(InputDialogs, CancelReturnsNothing) {
    harness.answer("Cancel", std::string("Pat"));
    EXPECT_FALSE(inputDialog(&main(), "Enter your name", "Prompt", "Player One", 39).has_value());
}

TEST_F(InputDialogs, EscapeReturnsNothing) {
    whenModalWaits([&](Window&) {
        harness.type("Pat");
        // Escape cancels the dialog even after text has been typed.
        harness.key("Escape");
    });
    EXPECT_FALSE(inputDialog(&main(), "Enter your name", "Prompt", "", 39).has_value());
}

TEST_F(InputDialogs, TypedTextIsHeldToTheLimitAndEnterIsOk) {
    whenModalWaits([&](Window& dialog) {
        keepPicture(harness, dialog, "input-dialog-before");
        // Fifty characters against a limit of 39: the field keeps 39, and Enter acts as OK.
        harness.type(std::string(50, 'x'));
        keepPicture(harness, dialog, "input-dialog");
        harness.key("Enter");
    });
    const std::optional<std::string> name =
        inputDialog(&main(), "Enter your name", "Prompt", "", 39);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, std::string(39, 'x'));
}

TEST(ProgramScript, EveryResourceTheProgramNamesIsThere) {
    // Each dialog name must be in the program's script. MAINMENU must have five items and
    // AccelKeys six entries.
    for (const char* name : {"RECORDS", "HINT", "32514", "ABOUT", "ABOUT2", "ABOUT3", "ABOUT4",
                             "ABOUT5", "ABOUT6", "ANALYSIS"}) {
        EXPECT_NO_THROW(findDialogTemplate(name)) << name;
    }
    EXPECT_EQ(findMenuTemplate("MAINMENU").items.size(), 5u);
    EXPECT_EQ(findAccelerators("AccelKeys").entries.size(), 6u);
}

TEST(ProgramScript, MissingNameFailsLoudlyNamingIt) {
    try {
        // The lookup throws std::runtime_error, and its message must contain the missing name.
        findDialogTemplate("NOSUCH");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("NOSUCH"), std::string::npos);
    }
}

TEST_F(DialogHarness, RecordsTemplateLooksRightWithItsButtons) {
    Dialog dialog(&main(), "RECORDS");
    whenModalWaits([&](Window& modal) {
        dialog.setItemText(204, "12");
        dialog.setItemText(119, "95 seconds: Pat 7-4-92");
        keepPicture(harness, modal, "records-dialog");
    });
    // The callback only fills in two fields and presses nothing, and exec is expected to end with
    // IDCANCEL.
    EXPECT_EQ(dialog.exec(), IDCANCEL);
}

} // namespace
} // namespace platform::testing
