// The resource script holds the menu, the accelerators and the dialog templates as the
// program expects them, and every text we wrote fits its control.
#include "platform/resources/ResourceScript.h"

#include "platform/drawing/Font.h"
#include "platform/drawing/TextFormat.h"
#include "platform/drawing/TextLayout.h"
#include "platform/windows/DialogUnits.h"
#include "resources/ImageFile.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace resourcetest {
namespace {

using namespace platform;

// The script is parsed on the first call only: the static is initialised once, and every later
// call and every test shares that same parsed result.
const ResourceScript& script() {
    static const ResourceScript parsed = [] {
        const auto bytes = readBytes(resourcesDir() / "merovantile.rc");
        return parseResourceScript(std::string(bytes.begin(), bytes.end()));
    }();
    return parsed;
}

// Throws instead of returning null, so a missing dialog fails the calling test with its name
// rather than dereferencing null.
const DialogTemplate& dialog(const char* name) {
    const DialogTemplate* found = script().dialog(name);
    if (found == nullptr)
        throw std::runtime_error(std::string("no dialog ") + name);
    return *found;
}

// Returns the first control with this id, or nullptr when none has it. Callers assert non-null
// before they dereference the result.
const ControlTemplate* control(const DialogTemplate& dialog, int id) {
    for (const auto& each : dialog.controls)
        if (each.id == id)
            return &each;
    return nullptr;
}

// "-" is a separator, "> text" opens a sub-popup and "<" closes it.
struct MenuLine {
    std::string text;
    // The command id of a plain item; separators and popup markers carry 0.
    int id;
};

// Flattens the menu tree depth first: a popup gives its "> " line, then its children
// (recursively), then "<". A Game popup holding New Game and Exit becomes "> &Game", "&New
// Game\tF2", "E&xit", "<". Through the recursion, the checked and grayed expectations below are
// applied to every item at every depth.
std::vector<MenuLine> flatten(const std::vector<MenuItemTemplate>& items) {
    std::vector<MenuLine> lines;
    for (const auto& item : items) {
        if (item.separator) {
            lines.push_back({"-", 0});
        } else if (item.isPopup) {
            lines.push_back({"> " + item.text, 0});
            for (const auto& child : flatten(item.children))
                lines.push_back(child);
            lines.push_back({"<", 0});
        } else {
            lines.push_back({item.text, item.id});
        }
        EXPECT_FALSE(item.checked) << item.text;
        // Analyse Game waits for a lost game; every other item starts enabled.
        EXPECT_EQ(item.grayed, !item.isPopup && item.id == 139) << item.text;
    }
    return lines;
}

TEST(MainMenu, HoldsEveryItemInOrderWithItsTextAndId) {
    const MenuTemplate* menu = script().menu("MAINMENU");
    ASSERT_NE(menu, nullptr);
    const std::vector<MenuLine> expected{
        {"> &Game", 0},
        {"&New Game\tF2", 101},
        {"&Select Deal...", 103},
        {"Res&tart Deal", 104},
        {"&Records...", 102},
        {"-", 0},
        {"E&xit", 109},
        {"<", 0},
        {"> &Edit", 0},
        {"&Undo\tBackSpace", 111},
        {"<", 0},
        {"> &Options", 0},
        {"&Easy", 122},
        {"&Intermediate", 123},
        {"&Hard", 124},
        {"-", 0},
        {"&Green Background", 121},
        {"&Drag Cards", 126},
        {"&Changing Deck", 127},
        {"Start &Maximized", 125},
        {"Hand C&ursor", 128},
        {"<", 0},
        {"> H&ints", 0},
        {"Suggest a &Move\tF3", 131},
        {"&Auto Reminders", 132},
        {"> Hint &Window...", 0},
        {"&Show", 134},
        {"&Restore", 135},
        {"<", 0},
        {"-", 0},
        {"&Best Move\tF4", 136},
        {"&Chances...", 137},
        {"&Play for Me", 138},
        {"Analyse &Game...", 139},
        {"<", 0},
        {"> &Help", 0},
        {"&Help\tF1", 141},
        {"-", 0},
        {"&About...", 149},
        {"<", 0},
    };
    // The sizes are asserted equal first so the indexes stay inside both vectors. "&" marks the
    // underlined access letter and "\t" precedes the shortcut text shown on the right.
    const auto actual = flatten(menu->items);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text) << "line " << i;
        EXPECT_EQ(actual[i].id, expected[i].id) << expected[i].text;
    }
}

TEST(AcceleratorKeys, MapBackspaceAndTheFunctionKeysToTheirCommands) {
    const AcceleratorTable* table = script().accelerators("AccelKeys");
    ASSERT_NE(table, nullptr);
    struct Expected {
        int key, command;
        bool alt;
    };
    // Backspace (0x08) appears twice, with and without Alt, both sending 111, the Undo id in the
    // menu. 0x70 to 0x73 are the virtual keys F1 to F4, and their commands match the ids of the
    // menu items whose texts show those keys.
    const std::vector<Expected> expected{{0x08, 111, true},  {0x08, 111, false},
                                         {0x70, 141, false}, {0x71, 101, false},
                                         {0x72, 131, false}, {0x73, 136, false}};
    ASSERT_EQ(table->entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table->entries[i].virtualKey, expected[i].key) << i;
        EXPECT_EQ(table->entries[i].command, expected[i].command) << i;
        EXPECT_EQ(table->entries[i].alt, expected[i].alt) << i;
        EXPECT_FALSE(table->entries[i].shift);
        EXPECT_FALSE(table->entries[i].control);
    }
}

struct ControlRow {
    int id;
    const char* className;
    StyleBits kind; // SS_ or BS_ kind bits
    // nullptr skips the text comparison for controls whose text is checked separately.
    const char* text;
    int x, y, cx, cy;
};

// Each expected row is found by its id, so the controls may appear in any order in the template.
// Only the kind bits of the style are compared, so flags such as tab stops do not affect the
// result.
void expectControls(const DialogTemplate& dialog, const std::vector<ControlRow>& rows) {
    // EXPECT rather than ASSERT, so a wrong count still lets the per-row checks below report which
    // control is missing.
    EXPECT_EQ(dialog.controls.size(), rows.size()) << dialog.name;
    for (const auto& row : rows) {
        const ControlTemplate* found = control(dialog, row.id);
        ASSERT_NE(found, nullptr) << dialog.name << " has no control " << row.id;
        EXPECT_EQ(found->className, row.className) << row.id;
        EXPECT_EQ(found->style & SS_KIND_MASK, row.kind) << row.id;
        if (row.text != nullptr) {
            EXPECT_EQ(found->text, row.text) << row.id;
        }
        EXPECT_EQ(found->x, row.x) << row.id;
        EXPECT_EQ(found->y, row.y) << row.id;
        EXPECT_EQ(found->cx, row.cx) << row.id;
        EXPECT_EQ(found->cy, row.cy) << row.id;
    }
}

// Styles are compared for exact equality against this value, so any extra bit, such as a system
// menu, fails the test.
constexpr StyleBits PopupCaptionModal = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

TEST(RecordsTemplate, HasEveryControlAtItsPlace) {
    const DialogTemplate& records = dialog("RECORDS");
    EXPECT_EQ(records.caption, "Merovantile Solitaire Records");
    EXPECT_EQ(std::vector<int>({records.x, records.y, records.cx, records.cy}),
              std::vector<int>({46, 50, 208, 120}));
    EXPECT_EQ(records.style, PopupCaptionModal) << "no system menu";
    std::vector<ControlRow> rows{
        {101, "STATIC", SS_LEFT, "Cards Left:", 133, 4, 35, 8},
        {102, "STATIC", SS_LEFT, "Games      Won         Most      Average", 60, 12, 125, 9},
        {203, "STATIC", SS_RIGHT, "Easy", 35, 21, 20, 9},
        {134, "STATIC", SS_RIGHT, "Intermediate", 14, 29, 41, 8},
        {112, "STATIC", SS_RIGHT, "Hard", 22, 37, 33, 8},
        {117, "STATIC", SS_LEFT, "Fastest Winning Times:", 3, 50, 80, 9},
        {118, "STATIC", SS_RIGHT, "Easy", 35, 62, 20, 9},
        {120, "STATIC", SS_RIGHT, "Intermediate", 14, 70, 41, 8},
        {122, "STATIC", SS_RIGHT, "Hard", 22, 78, 33, 8},
        {119, "STATIC", SS_LEFT, "", 58, 62, 138, 9},
        {121, "STATIC", SS_LEFT, "", 58, 70, 138, 9},
        {132, "STATIC", SS_LEFT, "", 58, 78, 138, 9},
        {1, "BUTTON", BS_PUSHBUTTON, "&OK", 53, 94, 47, 17},
        {2, "BUTTON", BS_PUSHBUTTON, "&Reset", 112, 94, 47, 17},
    };
    // Value cells of the grid: one row per level (easy, intermediate, hard) and one column per
    // heading. The cell for level L goes at y = 21 + 8 * L at its column's x. For example, hard (L
    // = 2) in the third column is id 115 at (123, 37), on the same line as the "Hard" label.
    const int valueIds[3][4] = {{204, 105, 106, 107}, {108, 109, 110, 111}, {123, 114, 115, 116}};
    const int columns[4] = {58, 89, 123, 156};
    for (int level = 0; level < 3; ++level)
        for (int column = 0; column < 4; ++column)
            rows.push_back({valueIds[level][column], "STATIC", SS_CENTER, "", columns[column],
                            21 + 8 * level, 26, 8});
    expectControls(records, rows);
}

TEST(HintTemplate, IsABorderedPopupWithTwoTextsAndOk) {
    const DialogTemplate& hint = dialog("HINT");
    EXPECT_EQ(hint.caption, "Untitled Dialog");
    EXPECT_EQ(std::vector<int>({hint.x, hint.y, hint.cx, hint.cy}),
              std::vector<int>({72, 56, 147, 45}));
    EXPECT_EQ(hint.style, WS_POPUP | WS_BORDER);
    expectControls(hint, {{101, "STATIC", SS_LEFT, "", 16, 5, 106, 9},
                          {102, "STATIC", SS_LEFT, "", 8, 16, 131, 9},
                          {1, "BUTTON", BS_PUSHBUTTON, "&OK", 54, 31, 38, 12}});
    for (const auto& each : hint.controls) {
        EXPECT_EQ(each.style & SS_NOPREFIX, 0u) << "prefixes underline the next card";
        EXPECT_EQ(each.style & WS_GROUP, 0u) << each.id;
    }
    // Only the OK button is required to carry a tab stop.
    EXPECT_NE(control(hint, 1)->style & WS_TABSTOP, 0u);
}

TEST(AboutTemplate, HasEveryControlAtItsPlace) {
    const DialogTemplate& about = dialog("ABOUT");
    EXPECT_EQ(about.caption, "About...");
    EXPECT_EQ(std::vector<int>({about.x, about.y, about.cx, about.cy}),
              std::vector<int>({20, 30, 280, 90}));
    EXPECT_EQ(about.style, PopupCaptionModal);
    expectControls(about, {{201, "STATIC", SS_ICON, "APROGICON", 19, 4, 17, 17},
                           {202, "STATIC", SS_CENTER, "~pn~ version ~vn~", 50, 4, 194, 8},
                           {203, "STATIC", SS_CENTER, nullptr, 42, 12, 211, 10},
                           {205, "STATIC", SS_LEFT, nullptr, 8, 30, 69, 32},
                           {206, "STATIC", SS_LEFT, nullptr, 8, 70, 85, 17},
                           {207, "ASPLogo", 0, nullptr, 164, 33, 105, 43},
                           {1, "BUTTON", BS_PUSHBUTTON, "&Ok", 107, 50, 32, 12},
                           {204, "IXOYEBTN", 0, "IXOYEBtn", 246, 5, 18, 14}});
    // These three texts are checked loosely rather than through the rows: 203 only has to contain
    // the "~cy~" placeholder, and 205 and 206 only have to be non-empty.
    EXPECT_NE(control(about, 203)->text.find("~cy~"), std::string::npos);
    EXPECT_FALSE(control(about, 205)->text.empty());
    EXPECT_FALSE(control(about, 206)->text.empty());
}

struct PageRow {
    const char* name;
    int cx, cy;
    const char* icon;
    const char* leadOn; // button 2, or nullptr
    const char* close;  // button 1
};

// GoogleTest's printing hook, so failure messages show a row by its page name instead of its raw
// bytes.
void PrintTo(const PageRow& row, std::ostream* out) {
    *out << row.name;
}

class AboutPages : public ::testing::TestWithParam<PageRow> {};

// Counts icon statics and other statics, and checks that every control's right and bottom edges
// stay inside the page, all in dialog units. Exactly one icon is required, and its text must be
// the row's icon name.
TEST_P(AboutPages, HaveTheirSizeIconAndButtons) {
    const PageRow& row = GetParam();
    const DialogTemplate& page = dialog(row.name);
    EXPECT_EQ(page.caption, "More About...");
    EXPECT_EQ(page.style, PopupCaptionModal);
    EXPECT_EQ(page.cx, row.cx);
    EXPECT_EQ(page.cy, row.cy);
    int icons = 0, texts = 0;
    for (const auto& each : page.controls) {
        if (each.className == "STATIC" && (each.style & SS_KIND_MASK) == SS_ICON) {
            ++icons;
            EXPECT_EQ(each.text, row.icon);
        } else if (each.className == "STATIC") {
            ++texts;
        }
        EXPECT_LE(each.x + each.cx, page.cx) << row.name << " control " << each.id;
        EXPECT_LE(each.y + each.cy, page.cy) << row.name << " control " << each.id;
    }
    EXPECT_EQ(icons, 1);
    EXPECT_GE(texts, 1);
    // Button 1 must always exist with the row's text. Button 2 must exist exactly when the row
    // gives it a text; ABOUT5 and ABOUT6 give none, so there it must be absent.
    const ControlTemplate* close = control(page, 1);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text, row.close);
    const ControlTemplate* leadOn = control(page, 2);
    if (row.leadOn == nullptr) {
        EXPECT_EQ(leadOn, nullptr);
    } else {
        ASSERT_NE(leadOn, nullptr);
        EXPECT_EQ(leadOn->text, row.leadOn);
    }
}

// The lambda names each instance after its page, so results read as
// Pages/AboutPages.HaveTheirSizeIconAndButtons/ABOUT4.
INSTANTIATE_TEST_SUITE_P(
    Pages, AboutPages,
    ::testing::Values(
        PageRow{"ABOUT2", 229, 108, "IXOYE", "More about the Fish...", "That's enough for now"},
        PageRow{"ABOUT3", 229, 120, "IXOYE", "What Christians believe...", "That's enough for now"},
        PageRow{"ABOUT4", 278, 180, "THECROSS", "I want to know more of God...",
                "That's enough for now"},
        PageRow{"ABOUT5", 298, 170, "THECROSS", nullptr, "Amen!"},
        PageRow{"ABOUT6", 292, 190, "THECROSS", nullptr, "Rejoice in the Lord!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AboutPages, FishPageOpensWithItsHeading) {
    bool found = false;
    for (const auto& each : dialog("ABOUT2").controls)
        found = found || each.text == "Why a Fish?";
    EXPECT_TRUE(found);
}

TEST(InputDialog, HasPromptEditFieldAndOkCancel) {
    const DialogTemplate& input = dialog("32514");
    EXPECT_EQ(input.style & WS_CAPTION, WS_CAPTION);
    ASSERT_NE(control(input, 100), nullptr);
    EXPECT_EQ(control(input, 100)->className, "STATIC");
    ASSERT_NE(control(input, 101), nullptr);
    EXPECT_EQ(control(input, 101)->className, "EDIT");
    ASSERT_NE(control(input, 1), nullptr);
    // Only the kind bits are compared, so OK must be the default push button whatever other style
    // flags it has.
    EXPECT_EQ(control(input, 1)->style & BS_KIND_MASK, BS_DEFPUSHBUTTON);
    ASSERT_NE(control(input, 2), nullptr);
    EXPECT_EQ(control(input, 2)->text, "Cancel");
}

// Replaces every occurrence of each placeholder. Each search restarts from the beginning, and it
// still ends because no value contains its own placeholder. "~pn~ version ~vn~" becomes
// "Merovantile Solitaire version 1.12".
std::string withPlaceholdersFilled(std::string text) {
    for (const auto& [placeholder, value] :
         {std::pair<std::string, std::string>{"~pn~", "Merovantile Solitaire"},
          {"~vn~", "1.12"},
          {"~cy~", "1991"}})
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
            text.replace(at, placeholder.size(), value);
    return text;
}

// The texts we wrote (the about box and its pages, the input dialog's prompt) must show
// whole: wrapped as a static control wraps them, within the control's width and height.
TEST(WrittenTexts, FitTheirControlsInTheSystemFont) {
    const Font& font = Font::system();
    const DialogBaseUnits units = systemDialogBaseUnits();
    const std::string longestPrompt = "You Won! - In Record Time!!";
    for (const char* name : {"ABOUT", "ABOUT2", "ABOUT3", "ABOUT4", "ABOUT5", "ABOUT6", "32514"}) {
        for (const auto& each : dialog(name).controls) {
            const bool isText =
                each.className == "STATIC" && (each.style & SS_KIND_MASK) != SS_ICON;
            const bool isButton = each.className == "BUTTON";
            if (!isText && !isButton)
                continue;
            std::string text = withPlaceholdersFilled(each.text);
            // The prompt is measured with the longest text the test expects it to hold, not with
            // its template text.
            if (std::string(name) == "32514" && each.id == 100)
                text = longestPrompt;
            // Control rectangles are in dialog units; converting them through the system font's
            // base units gives the pixel box the text must fit in.
            const Rect box = dialogUnitsToPixels(each.x, each.y, each.cx, each.cy, units);
            const int width = box.right - box.left, height = box.bottom - box.top;
            // Statics wrap at word breaks and expand tabs; buttons stay on one line. Each laid-out
            // line must fit the width, and the line count times the font height must fit the
            // height. For example, three lines of a 16-pixel font need a box at least 48 pixels
            // tall.
            const auto lines = layoutText(
                font, text, isText ? dt::WordBreak | dt::ExpandTabs : dt::SingleLine, width);
            for (const auto& line : lines)
                EXPECT_LE(line.width, width) << name << " control " << each.id << ": " << text;
            EXPECT_LE(static_cast<int>(lines.size()) * font.metrics().tmHeight, height)
                << name << " control " << each.id << " needs " << lines.size()
                << " lines: " << text;
        }
    }
}

} // namespace
} // namespace resourcetest
