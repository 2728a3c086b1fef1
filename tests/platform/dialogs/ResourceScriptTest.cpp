// The resource script parser: statements, implied styles, strings, and errors that name the line.
#include "platform/resources/ResourceScript.h"

#include "platform/drawing/Geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The script covers a block comment over two lines, a menu with a submenu and a trailing line
// comment, accelerators with modifiers and a hexadecimal command, a dialog header whose caption is
// two strings side by side, one control of every kind, and a dialog named by a number with no
// STYLE line.
constexpr const char* SampleScript = R"(/* The sample of the script's form,
   with a comment over two lines. */
MAINMENU MENU
BEGIN
    POPUP "&Game"
    BEGIN
        MENUITEM "&New Game\tF2", 101
        MENUITEM SEPARATOR
        POPUP "Hint &Window..."          // a submenu inside a popup
        BEGIN
            MENUITEM "&Show", 134
        END
    END
    POPUP "&Help"
    BEGIN
        MENUITEM "&About...", 149
    END
END

AccelKeys ACCELERATORS
BEGIN
    VK_BACK, 111, VIRTKEY, ALT
    VK_F2, 101, VIRTKEY
    "a", 7, VIRTKEY, SHIFT, CONTROL
    VK_F12, 0x10, VIRTKEY
END

RECORDS DIALOG 46, 50, 208, 120
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
CAPTION "Merovantile " "Solitaire Records"
FONT 8, "Helv"
BEGIN
    LTEXT "Cards Left:", 101, 133, 4, 35, 8
    RTEXT "Easy", 203, 35, 21, 20, 9
    CTEXT "", 204, 58, 21, 26, 8, SS_NOPREFIX
    PUSHBUTTON "&OK", 1, 53, 94, 47, 17
    DEFPUSHBUTTON "OK", 1, 10, 10, 40, 14
    EDITTEXT 101, 8, 20, 120, 12, ES_AUTOHSCROLL
    ICON "APROGICON", 201, 19, 4, 17, 17
    CONTROL "IXOYEBtn", 204, "IXOYEBTN", WS_CHILD | WS_VISIBLE, 246, 5, 18, 14
END

32514 DIALOG 0, 0, 100, 50
BEGIN
END
)";

class ParsedSample : public ::testing::Test {
protected:
    // Each test gets its own freshly parsed script from this member initialiser.
    ResourceScript script = parseResourceScript(SampleScript);
};

TEST_F(ParsedSample, MenuKeepsPopupsSeparatorsAndSubmenus) {
    const MenuTemplate* menu = script.menu("MAINMENU");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 2u);
    const MenuItemTemplate& game = menu->items[0];
    EXPECT_TRUE(game.isPopup);
    EXPECT_EQ(game.text, "&Game");
    ASSERT_EQ(game.children.size(), 3u);
    EXPECT_EQ(game.children[0].text, "&New Game\tF2");
    EXPECT_EQ(game.children[0].id, 101);
    EXPECT_TRUE(game.children[1].separator);
    const MenuItemTemplate& submenu = game.children[2];
    EXPECT_TRUE(submenu.isPopup);
    ASSERT_EQ(submenu.children.size(), 1u);
    EXPECT_EQ(submenu.children[0].text, "&Show");
    EXPECT_EQ(submenu.children[0].id, 134);
    EXPECT_EQ(menu->items[1].children[0].id, 149);
}

TEST_F(ParsedSample, AcceleratorsCarryKeyCommandAndModifiers) {
    // The table is defined as "AccelKeys" but found as "accelkeys", so names are looked up
    // regardless of case.
    const AcceleratorTable* table = script.accelerators("accelkeys");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries.size(), 4u);
    const Accelerator& altBack = table->entries[0];
    EXPECT_EQ(altBack.virtualKey, 0x08);
    EXPECT_EQ(altBack.command, 111);
    EXPECT_TRUE(altBack.alt);
    EXPECT_FALSE(altBack.shift);
    EXPECT_FALSE(altBack.control);
    EXPECT_EQ(table->entries[1].virtualKey, 0x71);
    EXPECT_FALSE(table->entries[1].alt);
    // A quoted letter becomes its upper-case key code, and the SHIFT and CONTROL words after
    // VIRTKEY set those modifiers.
    EXPECT_EQ(table->entries[2].virtualKey, 'A');
    EXPECT_TRUE(table->entries[2].shift);
    EXPECT_TRUE(table->entries[2].control);
    EXPECT_EQ(table->entries[3].virtualKey, 0x7B);
    // The command was written as 0x10, so hexadecimal numbers are read as well.
    EXPECT_EQ(table->entries[3].command, 16);
}

TEST_F(ParsedSample, DialogHeaderLinesAreRead) {
    const DialogTemplate* dialog = script.dialog("Records");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->x, 46);
    EXPECT_EQ(dialog->y, 50);
    EXPECT_EQ(dialog->cx, 208);
    EXPECT_EQ(dialog->cy, 120);
    EXPECT_EQ(dialog->style, WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    // The two caption strings side by side are joined into one.
    EXPECT_EQ(dialog->caption, "Merovantile Solitaire Records");
    EXPECT_EQ(dialog->fontSize, 8);
    EXPECT_EQ(dialog->fontFace, "Helv");
    EXPECT_EQ(dialog->controls.size(), 8u);
}

TEST_F(ParsedSample, NumberedDialogIsFoundByItsNumber) {
    const DialogTemplate* dialog = script.dialog("32514");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->controls.empty());
    // A dialog without a STYLE statement gets WS_POPUP | WS_BORDER.
    EXPECT_EQ(dialog->style, WS_POPUP | WS_BORDER);
    EXPECT_EQ(script.dialog("NOSUCH"), nullptr);
}

struct ControlCase {
    std::size_t index;
    const char* className;
    const char* text;
    int id;
    // For instance, LTEXT at 133, 4 with size 35, 8 gives {133, 4, 168, 12}.
    Rect placement; // x, y, x + cx, y + cy in dialog units
    StyleBits style;
};

class SampleControl : public ParsedSample, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SampleControl, KindImpliesClassAndStylesAndKeepsPlacement) {
    const ControlCase& expected = GetParam();
    const ControlTemplate& control = script.dialog("RECORDS")->controls.at(expected.index);
    EXPECT_EQ(control.className, expected.className);
    EXPECT_EQ(control.text, expected.text);
    EXPECT_EQ(control.id, expected.id);
    EXPECT_EQ((Rect{control.x, control.y, control.x + control.cx, control.y + control.cy}),
              expected.placement);
    EXPECT_EQ(control.style, expected.style);
}

constexpr StyleBits Child = WS_CHILD | WS_VISIBLE;

// Text kinds become STATIC with WS_GROUP and their alignment, button kinds become BUTTON with
// WS_TABSTOP, EDITTEXT has no text and adds a border, and ICON takes SS_ICON without WS_GROUP.
// Styles written after the placement are added, and CONTROL keeps the class and style it was
// given.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, SampleControl,
    ::testing::Values(
        ControlCase{0, "STATIC", "Cards Left:", 101, {133, 4, 168, 12}, Child | WS_GROUP | SS_LEFT},
        ControlCase{1, "STATIC", "Easy", 203, {35, 21, 55, 30}, Child | WS_GROUP | SS_RIGHT},
        ControlCase{
            2, "STATIC", "", 204, {58, 21, 84, 29}, Child | WS_GROUP | SS_CENTER | SS_NOPREFIX},
        ControlCase{3, "BUTTON", "&OK", 1, {53, 94, 100, 111}, Child | WS_TABSTOP | BS_PUSHBUTTON},
        ControlCase{4, "BUTTON", "OK", 1, {10, 10, 50, 24}, Child | WS_TABSTOP | BS_DEFPUSHBUTTON},
        ControlCase{
            5, "EDIT", "", 101, {8, 20, 128, 32}, Child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        ControlCase{6, "STATIC", "APROGICON", 201, {19, 4, 36, 21}, Child | SS_ICON},
        ControlCase{7, "IXOYEBTN", "IXOYEBtn", 204, {246, 5, 264, 19}, Child}));

TEST(ResourceScriptStrings, EscapesAreResolvedAndNeighboursJoined) {
    ResourceScript script =
        parseResourceScript("M MENU BEGIN MENUITEM \"a\\tb\\\\c\" \"\\\"d\\\"\\ne\", 5 END");
    // Each escape becomes its single character, and the two strings are joined into one text.
    EXPECT_EQ(script.menu("M")->items.at(0).text, "a\tb\\c\"d\"\ne");
}

TEST(ResourceScriptStrings, MenuItemMayStartCheckedOrGrayed) {
    ResourceScript script =
        parseResourceScript("M MENU BEGIN MENUITEM \"x\", 5, CHECKED, GRAYED END");
    // The CHECKED and GRAYED options after the id set the item's starting state.
    EXPECT_TRUE(script.menu("M")->items.at(0).checked);
    EXPECT_TRUE(script.menu("M")->items.at(0).grayed);
}

struct ErrorCase {
    const char* source;
    int line;
    const char* fragment;
};

class ResourceScriptFault : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ResourceScriptFault, ErrorNamesTheLine) {
    const ErrorCase& fault = GetParam();
    try {
        parseResourceScript(fault.source);
        FAIL() << "no error for: " << fault.source;
    } catch (const ResourceScriptError& error) {
        EXPECT_EQ(error.line(), fault.line) << error.what();
        std::string message = error.what();
        // The message must begin with "line N: " (rfind at position 0 checks only a prefix) and
        // also hold the expected fragment.
        EXPECT_EQ(message.rfind("line " + std::to_string(fault.line) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(fault.fragment), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ResourceScriptFault,
    ::testing::Values(
        ErrorCase{"M MENU\nBEGIN\n  MENUITEM \"x\" 5\nEND", 3, "expected ','"},
        ErrorCase{"M MENU\nBEGIN\n  MENUITEM \"x\", 5\n", 4, "end of the script"},
        ErrorCase{"M MENU\nBEGIN\n  MENUITEM \"x, 5\nEND", 3, "string is not closed"},
        ErrorCase{"/* never\nclosed", 1, "comment is not closed"},
        ErrorCase{"A ACCELERATORS\nBEGIN\nVK_NOPE, 1, VIRTKEY\nEND", 3, "unknown key 'VK_NOPE'"},
        ErrorCase{"A ACCELERATORS\nBEGIN\nVK_F13, 1, VIRTKEY\nEND", 3, "unknown key"},
        ErrorCase{"A ACCELERATORS\nBEGIN\n\"ab\", 1, VIRTKEY\nEND", 3, "one letter"},
        ErrorCase{"A ACCELERATORS\nBEGIN\nVK_F1, 1\nEND", 3, "VIRTKEY"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nSTYLE WS_POPUP | WS_WOBBLY\nBEGIN\nEND", 2,
                  "unknown style 'WS_WOBBLY'"},
        ErrorCase{"D DIALOG 1, 2, 3\nBEGIN\nEND", 2, "expected ','"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n\nSLIDER \"x\", 1, 1, 1, 1, 1\nEND", 4,
                  "unknown control kind 'SLIDER'"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\nLTEXT \"x\", 0x1G, 1, 1, 1, 1\nEND", 3,
                  "bad number"},
        ErrorCase{"X BITMAP \"x.bmp\"", 1, "MENU, ACCELERATORS or DIALOG"},
        ErrorCase{"M MENU\nBEGIN\nMENUITEM \"\\q\", 1\nEND", 3, "unknown escape"},
        ErrorCase{"M MENU\nBEGIN\nMENUITEM \"x\", 1 @\nEND", 3, "unexpected character '@'"}));

} // namespace
} // namespace platform
