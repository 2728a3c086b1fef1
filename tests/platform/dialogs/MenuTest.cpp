// The menu bar of the program's "MAINMENU": states set by the program (logged and drawn), and
// choosing by mouse and keyboard; the system menu with an appended item.
#include "DialogHarness.h"
#include "Pictures.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/MenuBar.h"
#include "platform/windows/SystemMenu.h"

namespace platform::testing {
namespace {

class CommandWindow : public Window {
public:
    // Each window built here starts with the program's "MAINMENU" bar from its class and records
    // every command and system command it receives, in arrival order, so the tests can compare
    // them with whole vectors.
    explicit CommandWindow(WindowAttributes attributes) : Window(nullptr, std::move(attributes)) {}
    std::vector<int> commands;
    std::vector<int> sysCommands;
    void onCommand(int id, int, Window*) override { commands.push_back(id); }
    bool onSysCommand(int id) override {
        sysCommands.push_back(id);
        // Reports the system command as handled only for 149, the id that the system-menu test
        // appends; every id is still recorded first.
        return id == 149;
    }
};

class MenuBarTest : public ::testing::Test {
protected:
    // Every test starts from a freshly registered class and window, so checks, greying and open
    // popups never carry over from one test to the next.
    void SetUp() override {
        installMenuBar();
        WindowClass mainClass;
        mainClass.name = "MenuTestMain";
        mainClass.menuName = "MAINMENU";
        mainClass.background = solidBrush(colors::White);
        registerClass(mainClass);
        ASSERT_TRUE(harness.start(
            [] {
                WindowAttributes attributes;
                attributes.className = "MenuTestMain";
                attributes.title = "Merovantile Solitaire";
                attributes.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
                attributes.x = 0;
                attributes.y = 0;
                attributes.width = 480;
                attributes.height = 360;
                return std::make_unique<CommandWindow>(attributes);
            },
            {{VK_BACK, 111, true, false, false}, {VK_BACK, 111, false, false, false}}));
        // Discards what the start-up logged, so ProgramStateChangesAreLogged sees only the lines
        // its own calls produce.
        harness.takeEvents();
    }

    CommandWindow& main() { return *static_cast<CommandWindow*>(harness.mainWindow()); }
    MenuBar& bar() { return windowMenuBar(main()); }

    // Mouse input at content coordinates (the menu strip is at the top).
    void mouse(InputType type, Point content) {
        // The harness takes client coordinates, and the content picture includes the bar, so the
        // bar's height is subtracted: a title at content y 10 under a 20-pixel bar is sent at
        // client y -10. A move carries no button and any other event carries the left one.
        harness.mouseAt(main(), type,
                        type == InputType::MouseMove ? MouseButton::None : MouseButton::Left,
                        Point{content.x, content.y - main().menuBarHeight()});
    }
    // Integer halving rounds down: a rectangle from 0 to 9 has its centre at 4.
    static Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // How many pixels of the colour lie in the rectangle of the window's content.
    int countPixels(const Rect& area, Color color) {
        // A fresh picture is taken on every call, so each count reflects what is drawn after the
        // latest input; the loops exclude the right and bottom edges.
        Bitmap picture = harness.contentPicture(main());
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += picture.pixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    headless::Harness harness;
};

// Each change logs one line in call order, and greying then enabling 111 leaves it enabled, so
// only the last state counts.
TEST_F(MenuBarTest, ProgramStateChangesAreLogged) {
    Menu& menu = windowMenu(main());
    menu.checkMenuItem(121, true);
    menu.checkMenuItem(122, false);
    menu.enableMenuItem(111, false);
    menu.enableMenuItem(111, true);
    const std::vector<std::string> expected{"menu 121 checked", "menu 122 unchecked",
                                            "menu 111 grayed", "menu 111 enabled"};
    EXPECT_EQ(harness.takeEvents(), expected);
    EXPECT_TRUE(menu.isChecked(121));
    EXPECT_TRUE(menu.isEnabled(111));
}

// Release without a click in between: the button stays down from the title to item 3, the move
// alone selects that item, and the release both chooses it and ends tracking.
TEST_F(MenuBarTest, PressOnTitleAndReleaseOnItemChoosesIt) {
    mouse(InputType::MouseDown, centre(bar().titleRect(0)));
    ASSERT_EQ(bar().openPopupCount(), 1);
    const Point records = centre(bar().popupItemRect(0, 3));
    mouse(InputType::MouseMove, records);
    EXPECT_EQ(bar().selectedItem(), 3);
    mouse(InputType::MouseUp, records);
    EXPECT_FALSE(bar().isTracking());
    EXPECT_EQ(main().commands, std::vector<int>{102});
}

// While the button is held, passing over another title swaps the open popup, so level 0 of
// popupItemRect now means the third title's popup.
TEST_F(MenuBarTest, DraggingAcrossTitlesOpensEachPopup) {
    mouse(InputType::MouseDown, centre(bar().titleRect(0)));
    mouse(InputType::MouseMove, centre(bar().titleRect(2)));
    EXPECT_EQ(bar().selectedTitle(), 2);
    const Point hard = centre(bar().popupItemRect(0, 2));
    mouse(InputType::MouseMove, hard);
    mouse(InputType::MouseUp, hard);
    EXPECT_EQ(main().commands, std::vector<int>{124});
}

// Press and release on the same title is a click: the popup stays open and tracking goes on until
// a click lands away from the bar and the popup, which sends no command.
TEST_F(MenuBarTest, ClickOpensAndClickOutsideClosesWithoutCommand) {
    const Point game = centre(bar().titleRect(0));
    mouse(InputType::MouseDown, game);
    mouse(InputType::MouseUp, game);
    EXPECT_TRUE(bar().isTracking());
    EXPECT_EQ(bar().openPopupCount(), 1);
    mouse(InputType::MouseDown, Point{400, 300});
    mouse(InputType::MouseUp, Point{400, 300});
    EXPECT_FALSE(bar().isTracking());
    EXPECT_TRUE(main().commands.empty());
}

// The first item of the second title is 111. Greyed, it is drawn in GrayText with no black pixel
// at all, and neither a click on it nor Enter sends its command.
TEST_F(MenuBarTest, GreyedItemIsDrawnGreyAndDoesNothing) {
    windowMenu(main()).enableMenuItem(111, false);
    const Point edit = centre(bar().titleRect(1));
    mouse(InputType::MouseDown, edit);
    mouse(InputType::MouseUp, edit);
    const Rect undo = bar().popupItemRect(0, 0);
    EXPECT_GT(countPixels(undo, classic::GrayText), 10);
    EXPECT_EQ(countPixels(undo, colors::Black), 0);
    keepPicture(harness, main(), "menu-greyed");
    mouse(InputType::MouseDown, centre(undo));
    mouse(InputType::MouseUp, centre(undo));
    harness.key("Enter");
    EXPECT_TRUE(main().commands.empty());
}

// The popup is opened by the press alone, so the later release over item 5 chooses it while the
// button is still held from the title.
TEST_F(MenuBarTest, CheckedItemShowsTheMarkAndUncheckedDoesNot) {
    windowMenu(main()).checkMenuItem(126, true);
    mouse(InputType::MouseDown, centre(bar().titleRect(2)));
    const Rect dragCards = bar().popupItemRect(0, 5);
    const Rect changingDeck = bar().popupItemRect(0, 6);
    // The check mark is looked for only in the leftmost 14 pixels of an item, so the item's black
    // text is not counted.
    auto markArea = [](const Rect& item) {
        return Rect{item.left, item.top, item.left + 14, item.bottom};
    };
    EXPECT_GT(countPixels(markArea(dragCards), colors::Black), 8);
    EXPECT_EQ(countPixels(markArea(changingDeck), colors::Black), 0);
    keepPicture(harness, main(), "menu-open");
    mouse(InputType::MouseUp, centre(dragCards));
    EXPECT_EQ(main().commands, std::vector<int>{126});
}

TEST_F(MenuBarTest, OpenTitleIsInverted) {
    const Rect game = bar().titleRect(0);
    EXPECT_EQ(countPixels(game, colors::Black), countPixels(game, colors::Black));
    const int blackBefore = countPixels(game, colors::Black);
    mouse(InputType::MouseDown, centre(game));
    // Opening inverts the title, so black must grow well beyond the dark text pixels it had
    // before, and its top-left corner turns black.
    EXPECT_GT(countPixels(game, colors::Black), blackBefore * 3);
    EXPECT_EQ(harness.contentPicture(main()).pixel(game.left + 1, game.top + 1), colors::Black);
}

// One keyboard route: the name becomes the test's name, the keys are pressed in order, and the
// commands are the ones the window must have received at the end.
struct KeyRoute {
    const char* name;
    std::vector<const char*> keys;
    std::vector<int> commands;
};

class MenuKeys : public MenuBarTest, public ::testing::WithParamInterface<KeyRoute> {};

TEST_P(MenuKeys, KeysReachTheCommand) {
    for (const char* key : GetParam().keys) {
        // Stops at the first key the harness does not accept and names it, so the later keys are
        // not sent into an unknown state.
        ASSERT_TRUE(harness.key(key)) << key;
    }
    EXPECT_EQ(main().commands, GetParam().commands);
    // Every route, whether it chooses a command or backs out, must leave the bar no longer
    // tracking.
    EXPECT_FALSE(bar().isTracking());
}

// Worked routes: F10 selects the first title, Right moves to the second, Down opens it and Enter
// chooses its first item, 111; Up from the first item of the first popup wraps to its last item,
// Exit, 109; Left from the second title's popup opens the first popup, whose first item is 101.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    ::testing::Values(
        KeyRoute{"F10RightDownEnter", {"F10", "Right", "Down", "Enter"}, {111}},
        KeyRoute{"AltAloneSelectsTheBar", {"Alt", "Down", "Enter"}, {101}},
        KeyRoute{"AltTwiceLeavesTheBar", {"Alt", "Alt"}, {}},
        KeyRoute{"AltMnemonicThenItemMnemonic", {"Alt+O", "H"}, {124}},
        // New Game, Select Deal, Restart Deal, Records, (separator), Exit: the Down from
        // Records skips the separator.
        KeyRoute{"DownSkipsSeparators", {"Alt+G", "Down", "Down", "Down", "Down", "Enter"}, {109}},
        KeyRoute{"UpWrapsToTheLastItem", {"Alt+G", "Up", "Enter"}, {109}},
        KeyRoute{"RightOpensSubmenu", {"Alt+I", "Down", "Down", "Right", "Down", "Enter"}, {135}},
        KeyRoute{"LeftMovesToThePreviousPopup", {"Alt+E", "Left", "Enter"}, {101}},
        KeyRoute{"EscapeClosesOneLevelAtATime",
                 {"Alt+I", "Down", "Down", "Right", "Escape", "Escape", "Escape"},
                 {}},
        KeyRoute{"F10AgainLeavesTheBar", {"F10", "F10"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls the bar's key handler directly, so no accelerator is involved, and the sequence is exactly
// the one the bar would see for Alt+Backspace.
TEST_F(MenuBarTest, AltHeldForAnAcceleratorDoesNotSelectTheBar) {
    // The desktop's order of events for Alt+Backspace: the accelerator takes the key's press,
    // and only its release passes the menu bar.
    const Modifiers alt{false, false, true};
    MenuBar& menuBar = bar();
    menuBar.keyEvent(VK_MENU, alt, true);
    // A key between Alt's press and its release means Alt served as a modifier, so the following
    // release of Alt must not select the bar.
    menuBar.keyEvent(VK_BACK, alt, false);
    menuBar.keyEvent(VK_MENU, Modifiers{}, false);
    EXPECT_FALSE(menuBar.isTracking());
    // The same Alt press and release with nothing in between does select the bar, which shows that
    // the difference lies only in the Backspace in between.
    menuBar.keyEvent(VK_MENU, alt, true);
    menuBar.keyEvent(VK_MENU, Modifiers{}, false);
    EXPECT_TRUE(menuBar.isTracking());
}

// Alt held for an accelerator, as the desktop delivers it key by key: the command runs and the
// bar stays unselected, whichever key is let go first.
struct KeyStep {
    // A raw virtual-key code, sent as it stands.
    int virtualKey;
    bool down;
    // Whether the event carries the Alt modifier; it is false once Alt itself has been released.
    bool alt;
};

struct AltOrder {
    const char* name;
    std::vector<KeyStep> steps;
};

class AltAccelerator : public MenuBarTest, public ::testing::WithParamInterface<AltOrder> {};

// Unlike the test above, the events go through the backend, so the accelerator and the bar both
// see them.
TEST_P(AltAccelerator, RunsTheCommandAndLeavesTheMenuBarAlone) {
    for (const KeyStep& step : GetParam().steps) {
        InputEvent event;
        event.type = step.down ? InputType::KeyDown : InputType::KeyUp;
        event.window = main().handle();
        event.virtualKey = step.virtualKey;
        event.modifiers = Modifiers{false, false, step.alt};
        harness.backend().inject(event);
        // Settling after each step lets every event be handled before the next one is injected, as
        // key-by-key delivery would.
        harness.settle();
    }
    EXPECT_EQ(main().commands, std::vector<int>{111});
    EXPECT_FALSE(bar().isTracking());
}

// In both orders Alt's release follows the Backspace press, so the bar must treat Alt as a
// modifier; in the second order Backspace is let go after Alt and therefore carries no Alt flag.
INSTANTIATE_TEST_SUITE_P(KeyOrders, AltAccelerator,
                         ::testing::Values(AltOrder{"BackspaceLetGoFirst",
                                                    {{VK_MENU, true, true},
                                                     {VK_BACK, true, true},
                                                     {VK_BACK, false, true},
                                                     {VK_MENU, false, false}}},
                                           AltOrder{"AltLetGoFirst",
                                                    {{VK_MENU, true, true},
                                                     {VK_BACK, true, true},
                                                     {VK_MENU, false, false},
                                                     {VK_BACK, false, false}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuBarTest, EscapeLeavesSubmenuThenPopupThenBar) {
    for (const char* key : {"Alt+I", "Down", "Down", "Right"}) {
        harness.key(key);
    }
    EXPECT_EQ(bar().openPopupCount(), 2);
    keepPicture(harness, main(), "menu-submenu");
    harness.key("Escape");
    EXPECT_EQ(bar().openPopupCount(), 1);
    harness.key("Escape");
    // The second Escape closes the last popup but keeps the title selected, so one more Escape is
    // needed to end tracking.
    EXPECT_EQ(bar().openPopupCount(), 0);
    EXPECT_TRUE(bar().isTracking());
    harness.key("Escape");
    EXPECT_FALSE(bar().isTracking());
}

TEST_F(MenuBarTest, AppendedSystemMenuItemSendsItsSystemCommand) {
    // Passing false gives the window's own system menu, which can be changed; the items appended
    // to it are shown by Alt+Space.
    Menu* system = systemMenu(main(), false);
    ASSERT_NE(system, nullptr);
    system->appendSeparator();
    system->appendItem("\tAbout...", 149);
    harness.key("Alt+Space");
    ASSERT_EQ(bar().openPopupCount(), 1);
    // A normal window: Restore, Move and Size are greyed, and choosing them does nothing.
    EXPECT_EQ(bar().selectedItem(), 0);
    // Item 0 is greyed here, so Enter neither sends a system command nor closes the popup.
    harness.key("Enter");
    EXPECT_TRUE(main().sysCommands.empty());
    EXPECT_EQ(bar().openPopupCount(), 1);
    // Up from the first item wraps to the last one, the appended item 149, skipping the separator.
    harness.key("Up"); // round to the last item
    harness.key("Enter");
    EXPECT_EQ(main().sysCommands, std::vector<int>{149});
    // Passing true returns nullptr and puts the default back, which is why the shown menu again
    // has the default number of items.
    EXPECT_EQ(systemMenu(main(), true), nullptr);
    EXPECT_EQ(shownSystemMenu(main()).items().size(), defaultSystemMenu().items().size());
}

} // namespace
} // namespace platform::testing
