// The one-line edit field: typing against the limit, the editing keys, the selection.
#include "platform/windows/EditControl.h"

#include "DialogHarness.h"

namespace platform::testing {
namespace {

// A dialog script with one edit field, id 101, and a default OK button, id 1; each test parses the
// FIELD template from it and finds the field by that id.
constexpr const char* Script = R"(
FIELD DIALOG 10, 10, 150, 40
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
CAPTION "Field"
BEGIN
    EDITTEXT 101, 5, 5, 140, 13
    DEFPUSHBUTTON "OK", 1, 50, 22, 40, 14
END
)";

struct EditCase {
    const char* name;
    const char* initial;
    // The limit is applied after the initial text is placed, so a longer initial text is already
    // in the field when the limit arrives.
    std::size_t limit;
    // "type TEXT" or "key NAME", in order, after the field got the keyboard (all selected).
    std::vector<std::string> steps;
    const char* expected;
};

// Runs each EditCase below as its own test, named after its name field.
class EditKeys : public DialogHarness, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditKeys, StepsLeaveTheExpectedText) {
    const EditCase& sample = GetParam();
    Dialog dialog(&main(), parseDialog(Script, "FIELD"));
    dialog.setItemText(101, sample.initial);
    auto& edit = dynamic_cast<EditControl&>(dialog.control(101));
    edit.setLimit(sample.limit);
    std::string result;
    // The steps run while the dialog's modal loop waits, and the text is read there, while the
    // field still exists.
    whenModalWaits([&](Window&) {
        for (const std::string& step : sample.steps) {
            // rfind with position 0 is a prefix check; substr(5) drops "type ", and any other step
            // is taken as "key " and loses its first four characters.
            if (step.rfind("type ", 0) == 0) {
                harness.type(step.substr(5));
            } else {
                // An ASSERT inside the lambda leaves only the lambda, so an unknown key name
                // leaves result empty and the final comparison fails too.
                ASSERT_TRUE(harness.key(step.substr(4))) << step;
            }
        }
        result = edit.text();
    });
    dialog.exec();
    EXPECT_EQ(result, sample.expected);
}

// Worked example for ReplacingASelectionMayUseItsRoom: "abcde" fills the limit of 5, End then two
// Shift+Left select "de", and typing "XYZ" has room for only the two freed characters, giving
// "abcXY". The byte case types four repeats of one two-byte sequence under a limit of 3 and
// expects three repeats (six bytes) kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeys,
    ::testing::Values(
        EditCase{"TypingReplacesTheWholeSelectionOnFocus", "Player One", 39, {"type Pat"}, "Pat"},
        EditCase{"TypingStopsAtTheLimit", "", 5, {"type abcdefgh"}, "abcde"},
        EditCase{"LimitCountsCharactersNotBytes",
                 "",
                 3,
                 {"type \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                 "\xC3\xA9\xC3\xA9\xC3\xA9"},
        EditCase{"ReplacingASelectionMayUseItsRoom",
                 "abcde",
                 5,
                 {"key End", "key Shift+Left", "key Shift+Left", "type XYZ"},
                 "abcXY"},
        EditCase{"BackspaceRemovesBeforeTheCaret", "abc", 39, {"key End", "key Backspace"}, "ab"},
        EditCase{"BackspaceAtTheStartDoesNothing", "abc", 39, {"key Home", "key Backspace"}, "abc"},
        EditCase{"DeleteRemovesAfterTheCaret", "abc", 39, {"key Home", "key Delete"}, "bc"},
        EditCase{"DeleteAtTheEndDoesNothing", "abc", 39, {"key End", "key Delete"}, "abc"},
        EditCase{"BackspaceRemovesTheSelection", "abc", 39, {"key Backspace"}, ""},
        EditCase{"LeftAndRightMoveTheCaret",
                 "ac",
                 39,
                 {"key Home", "key Right", "type b", "key Left", "type _"},
                 "a_bc"},
        EditCase{"LeftOnASelectionGoesToItsStart", "abc", 39, {"key Left", "type >"}, ">abc"},
        EditCase{"RightOnASelectionGoesToItsEnd", "abc", 39, {"key Right", "type <"}, "abc<"},
        EditCase{"ShiftHomeSelectsToTheStart",
                 "abcd",
                 39,
                 {"key End", "key Left", "key Shift+Home", "key Delete"},
                 "d"},
        EditCase{"ProgramTextLongerThanTheLimitIsKeptButNotGrown",
                 "abcdef",
                 4,
                 {"key End", "type x"},
                 "abcdef"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogHarness, EditFieldShowsCaretAndSelectionOnlyWithTheKeyboard) {
    Dialog dialog(&main(), parseDialog(Script, "FIELD"));
    dialog.setItemText(101, "abc");
    whenModalWaits([&](Window&) {
        Window& edit = dialog.control(101);
        // Settling lets pending painting finish before the picture is taken.
        harness.settle();
        Bitmap focused = harness.clientPicture(edit);
        // Point 4,6 inside the edit is carried through screen coordinates into the dialog's client
        // coordinates, which both pixel lookups use.
        const Point inside = dialog.screenToClient(edit.clientToScreen(Point{4, 6}));
        // Selected (all, on focus) text is inverted: its background is black.
        EXPECT_EQ(focused.pixel(inside.x, inside.y), colors::Black);
        // Once the keyboard moves to the button, the field shows no selection, so the same pixel
        // is expected to be white.
        harness.key("Tab"); // to the button
        harness.settle();
        Bitmap unfocused = harness.clientPicture(edit);
        EXPECT_EQ(unfocused.pixel(inside.x, inside.y), colors::White);
    });
    dialog.exec();
}

} // namespace
} // namespace platform::testing
