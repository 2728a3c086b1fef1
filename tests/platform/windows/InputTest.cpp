// Input routing: accelerators, mouse capture, the child under the mouse and its wheel, keys to
// the focus, and the key names scripts use.
#include "RecordingWindow.h"
#include "platform/headless/Harness.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using headless::Harness;
using headless::parseKeyName;

// Starts a main window with three accelerators and gives each test an empty log.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
        main = made.get();
        // The two Backspace entries differ only in their first flag; the first test shows
        // Alt+Backspace and bare Backspace both giving command 111.
        std::vector<Accelerator> accelerators{
            {VK_BACK, 111, true, false, false},
            {VK_BACK, 111, false, false, false},
            {VK_F2, 101, false, false, false},
        };
        // The harness takes ownership through the factory lambda, and main keeps a raw pointer to
        // the window. The log is cleared so that start-up messages do not show in the tests.
        ASSERT_TRUE(harness.start([&] { return std::move(made); }, accelerators));
        main->log.clear();
    }
    Harness harness;
    RecordingWindow* main = nullptr;
};

// Shift+Backspace matches neither Backspace entry, and F3 is not an accelerator, so both reach the
// key handler (114 is VK_F3).
TEST_F(InputTest, AcceleratorKeysReachTheCommandHandlerAndOtherKeysTheKeyHandler) {
    harness.key("Alt+Backspace");
    harness.key("Backspace");
    harness.key("F2");
    harness.key("Shift+Backspace");
    harness.key("F3");

    EXPECT_EQ(main->only("command"),
              (std::vector<std::string>{"command 111 1", "command 111 1", "command 101 1"}));
    EXPECT_EQ(main->only("key"), (std::vector<std::string>{"key 8 shift", "key 114"}));
}

// The main window's accelerators hold while a popup it owns has the keyboard, as its menus
// do; a window of its own (as the help viewer is) keeps its keys.
TEST_F(InputTest, AcceleratorsHoldInTheMainWindowsPopupsButNotInItsOtherWindows) {
    WindowAttributes popupAttributes = overlappedAt100();
    popupAttributes.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    RecordingWindow popup(main, popupAttributes);
    RecordingWindow ownWindow(main, overlappedAt100());
    ASSERT_TRUE(popup.create());
    ASSERT_TRUE(ownWindow.create());

    popup.setFocus();
    // settle processes the focus change before any key is sent.
    harness.settle();
    harness.key("F2");
    harness.key("F3");
    EXPECT_EQ(main->only("command"), (std::vector<std::string>{"command 101 1"}));
    EXPECT_EQ(popup.only("key"), (std::vector<std::string>{"key 114"}));

    main->log.clear();
    ownWindow.setFocus();
    harness.settle();
    harness.key("F2");
    EXPECT_TRUE(main->only("command").empty());
    // With the focus in a window of its own, F2 arrives as a plain key (113 is VK_F2) and no
    // command is sent.
    EXPECT_EQ(ownWindow.only("key"), (std::vector<std::string>{"key 113"}));
}

// (-30,500) lies outside the window, but under capture the move and the release still come to it,
// in client coordinates that stay unclipped.
TEST_F(InputTest, CapturedWindowGetsMovesAndReleasesOutsideItInItsClientCoordinates) {
    main->onLeftUp = nullptr;
    harness.press({10, 10});
    main->setCapture();
    harness.move({-30, 500});
    harness.release({-30, 500});
    Window::releaseCapture();

    EXPECT_EQ(main->log, (std::vector<std::string>{"ldown 10,10", "move -30,500", "lup -30,500"}));
    // After releaseCapture the backend reports no capture window, shown as 0.
    EXPECT_EQ(harness.backend().captureWindow(), 0u);
}

TEST_F(InputTest, CapturedChildGetsTheMouseOverItsParentAndOtherWindows) {
    RecordingWindow child(main, visibleChildAt(50, 40, 30, 20));
    ASSERT_TRUE(child.create());
    WindowAttributes popupAttributes = overlappedAt100();
    popupAttributes.style = WS_POPUP;
    popupAttributes.x = 400;
    RecordingWindow popup(main, popupAttributes);
    ASSERT_TRUE(popup.create());
    harness.settle();
    for (RecordingWindow* w : {main, &child, &popup}) {
        w->log.clear();
    }

    // The child sits at (50,40) in main's client area, so a press at (55,45) reaches it as (5,5)
    // and not main.
    harness.press({55, 45});
    EXPECT_EQ(child.log, (std::vector<std::string>{"ldown 5,5"}));
    child.setCapture();
    harness.move({0, 0});
    harness.mouseAt(popup, InputType::MouseMove, MouseButton::None, {0, 0});

    // The popup's client origin is (400, 100) on screen, the child's (154, 164).
    EXPECT_EQ(child.only("move"), (std::vector<std::string>{"move -50,-40", "move 246,-64"}));
    EXPECT_TRUE(popup.log.empty());
    EXPECT_TRUE(main->only("ldown").empty());
    Window::releaseCapture();
}

// The plain Window does not handle the wheel, so its turn goes to main, at the point in main's
// coordinates (55,45). The RecordingWindow child takes its own turn, at (5,5).
TEST_F(InputTest, WheelGoesToTheChildUnderThePointerAndOnToItsParentWhenUnused) {
    Window unwheeled(main, visibleChildAt(50, 40, 30, 20));
    RecordingWindow wheeled(main, visibleChildAt(100, 40, 30, 20));
    ASSERT_TRUE(unwheeled.create());
    ASSERT_TRUE(wheeled.create());
    harness.settle();
    main->log.clear();
    wheeled.log.clear();

    harness.wheel({55, 45}, -2);
    harness.wheel({105, 45}, 1);
    harness.wheel({10, 10}, 3);

    EXPECT_EQ(main->only("wheel"), (std::vector<std::string>{"wheel -2 55,45", "wheel 3 10,10"}));
    EXPECT_EQ(wheeled.only("wheel"), (std::vector<std::string>{"wheel 1 5,5"}));
}

TEST_F(InputTest, KeysAndTypedTextGoToTheWindowWithTheFocus) {
    RecordingWindow child(main, visibleChildAt(0, 0, 30, 20));
    ASSERT_TRUE(child.create());
    child.setFocus();
    harness.settle();
    child.log.clear();

    // "A" arrives as virtual key 65. The typed UTF-8 text arrives as one char message per code
    // point, 233 for é and 33 for "!".
    harness.key("A");
    harness.type("é!");

    EXPECT_EQ(child.log, (std::vector<std::string>{"key 65", "char 233", "char 33"}));
    EXPECT_TRUE(main->only("key").empty());
}

TEST_F(InputTest, CursorChangesAreLoggedOnlyWhenTheShapeChanges) {
    // Clears earlier harness events so that only the cursor changes below are compared.
    harness.takeEvents();
    main->setCursor(Cursor::arrow());
    main->setCursor(Cursor::cross());
    main->setCursor(Cursor::cross());
    main->setCursor(Cursor::arrow());
    // Only two changes are logged: the first arrow is not logged, and neither is the repeated
    // cross.
    EXPECT_EQ(harness.takeEvents(), (std::vector<std::string>{"cursor cross", "cursor arrow"}));
}

struct KeyNameCase {
    const char* name;
    int virtualKey;
    Modifiers modifiers;
};

class KeyNames : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNames, NameGivesKeyAndModifiers) {
    auto chord = parseKeyName(GetParam().name);
    ASSERT_TRUE(chord) << GetParam().name;
    EXPECT_EQ(chord->virtualKey, GetParam().virtualKey);
    EXPECT_EQ(chord->modifiers, GetParam().modifiers);
}

// Names are matched without regard to case, as "f12" and "ctrl+shift+x" show. A letter gives its
// upper-case key, and the modifiers read as {shift, ctrl, alt}.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyNames,
    ::testing::Values(KeyNameCase{"F2", VK_F2, {}}, KeyNameCase{"f12", VK_F12, {}},
                      KeyNameCase{"Backspace", VK_BACK, {}},
                      KeyNameCase{"Alt+Backspace", VK_BACK, {false, false, true}},
                      KeyNameCase{"Escape", VK_ESCAPE, {}},
                      KeyNameCase{"Alt+Space", VK_SPACE, {false, false, true}},
                      KeyNameCase{"Shift+Tab", VK_TAB, {true, false, false}},
                      KeyNameCase{"ctrl+shift+x", 'X', {true, true, false}},
                      KeyNameCase{"Enter", VK_RETURN, {}}, KeyNameCase{"7", '7', {}}));

// Refused are an empty name, F keys outside F1 to F12, an unknown modifier, a modifier with no
// key, a key name with extra letters, two keys, and a doubled "+".
TEST(KeyNamesRefused, UnknownNamesAndModifiersAreNotKeys) {
    for (const char* name : {"", "F0", "F13", "Hyper+A", "Alt+", "Backspaces", "AB", "Alt++"}) {
        EXPECT_FALSE(parseKeyName(name)) << name;
    }
}

} // namespace
} // namespace platform::testing
