// The menu bar's share of the input: mouse events in its strip, the menu keys, and everything
// while it tracks; the client area lies below the strip.
#include "RecordingWindow.h"
#include "platform/headless/Harness.h"
#include "platform/windows/WindowDC.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using headless::Harness;

// A menu bar that writes to the fixture's log. It starts tracking on a left press and stops on
// Escape or cancel. keyEvent returns true for every key.
class FakeTracker : public MenuTracker {
public:
    explicit FakeTracker(std::vector<std::string>& log) : log_(log) {}
    void paintBar(Bitmap& strip) override { strip.fill(colors::LightGray); }
    bool isTracking() const override { return tracking; }
    void mouseEvent(MouseAction action, Point p) override {
        log_.push_back("menu mouse " + std::to_string(static_cast<int>(action)) + " " +
                       RecordingWindow::describe(p));
        if (action == MouseAction::LeftDown) {
            tracking = true;
        }
    }
    bool keyEvent(int key, Modifiers, bool down) override {
        log_.push_back("menu key " + std::to_string(key) + (down ? " down" : " up"));
        if (key == VK_ESCAPE) {
            tracking = false;
        }
        return true;
    }
    void cancel() override { tracking = false; }

    bool tracking = false;

private:
    std::vector<std::string>& log_;
};

class MenuRoutingTest : public ::testing::Test {
protected:
    // The class's menuName makes window creation ask the factory for a menu bar. The factory is
    // installed before the harness starts, and it records the tracker it makes. The earlier
    // factory is saved so TearDown can put it back.
    void SetUp() override {
        WindowClass withMenu;
        withMenu.name = "MenuRoutingClass";
        withMenu.menuName = "MAINMENU";
        registerClass(withMenu);
        previousFactory = menuBarFactory();
        setMenuBarFactory([this](Window&, const std::string& name) {
            EXPECT_EQ(name, "MAINMENU");
            auto made = std::make_unique<FakeTracker>(log);
            tracker = made.get();
            return std::unique_ptr<MenuTracker>(std::move(made));
        });
        WindowAttributes attributes = overlappedAt100();
        attributes.className = "MenuRoutingClass";
        auto made = std::make_unique<RecordingWindow>(nullptr, attributes);
        main = made.get();
        ASSERT_TRUE(harness.start([&] { return std::move(made); },
                                  {Accelerator{VK_BACK, 111, true, false, false}}));
        main->log.clear();
    }
    // The window is closed and settled before the factory is restored and the class unregistered,
    // so it is gone before either.
    void TearDown() override {
        harness.application().closeMainWindow();
        harness.settle();
        setMenuBarFactory(previousFactory);
        unregisterClass("MenuRoutingClass");
    }
    // Positions are in content coordinates, which include the menu strip; the client area starts
    // 20 units lower.
    void contentEvent(InputType type, Point contentPoint) {
        InputEvent event;
        event.type = type;
        event.button = MouseButton::Left;
        event.window = main->handle();
        event.position = contentPoint;
        harness.backend().inject(event);
        harness.settle();
    }

    Harness harness;
    RecordingWindow* main = nullptr;
    FakeTracker* tracker = nullptr;
    std::vector<std::string> log;
    MenuBarFactory previousFactory;
};

TEST_F(MenuRoutingTest, StripClicksGoToTheMenuAndClientClicksBelowItToTheWindow) {
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(main->menuBarStrip().pixel(0, 0), colors::LightGray) << "the bar is painted";

    // (30,25) is below the strip and nothing is tracking, so the window gets it as client (30,5).
    // The press at (30,5) is in the strip and goes to the menu, which starts tracking.
    contentEvent(InputType::MouseMove, {30, 25});
    contentEvent(InputType::MouseDown, {30, 5});
    contentEvent(InputType::MouseMove, {30, 60}); // tracking: the menu gets it all
    tracker->tracking = false;
    // Once tracking stops, a press at content (30,60) reaches the window as client (30,40).
    contentEvent(InputType::MouseDown, {30, 60});

    EXPECT_EQ(log, (std::vector<std::string>{"menu mouse 0 30,5", "menu mouse 4 30,60"}));
    EXPECT_EQ(main->log, (std::vector<std::string>{"move 30,5", "ldown 30,40"}));
}

TEST_F(MenuRoutingTest, AcceleratorsComeFirstThenMenuKeysThenTheFocusWindow) {
    harness.key("Alt+Backspace");
    // Alt+G and F10 go to the menu as a press and a release each, and F5 reaches the window as key
    // 116.
    harness.key("Alt+G");
    harness.key("F10");
    harness.key("F5");

    EXPECT_EQ(main->only("command"), (std::vector<std::string>{"command 111 1"}));
    // The accelerator's key reaches the menu only as releases, which tell it that Alt was not
    // pressed alone; its press is the command's.
    EXPECT_EQ(log,
              (std::vector<std::string>{"menu key 8 up", "menu key 8 up", "menu key 71 down",
                                        "menu key 71 up", "menu key 121 down", "menu key 121 up"}));
    EXPECT_EQ(main->only("key"), (std::vector<std::string>{"key 116"}));
}

TEST_F(MenuRoutingTest, OverlaysAreComposedOverTheContentButNeverIntoTheClientSurface) {
    Bitmap popup(10, 10, colors::Blue);
    // A 10×10 overlay at content (5,15) covers (5..14, 15..24), starting inside the strip.
    main->setOverlay(1, std::move(popup), {5, 15});

    Bitmap content = harness.contentPicture(*main);
    EXPECT_EQ(content.pixel(5, 15), colors::Blue);
    EXPECT_EQ(content.pixel(14, 24), colors::Blue);
    EXPECT_EQ(content.pixel(0, 0), colors::LightGray);
    EXPECT_NE(main->surface().pixel(5, 5), colors::Blue);

    // Setting an empty Bitmap on the same overlay id removes it.
    main->setOverlay(1, Bitmap(), {});
    EXPECT_NE(harness.contentPicture(*main).pixel(5, 15), colors::Blue);
}

TEST_F(MenuRoutingTest, DrawingInTheClientAreaIsPresentedBelowTheMenuStrip) {
    // Discards any area presented earlier, so the next take holds only this drawing.
    harness.backend().takePresented(main->handle());
    {
        WindowDC dc = main->getDC();
        dc.fillRect(Rect{0, 0, 10, 10}, solidBrush(colors::Blue));
    }
    // Client {0,0,10,10} is presented as content {0,20,10,30}, 20 units down, below the strip.
    EXPECT_EQ(harness.backend().takePresented(main->handle()), (Rect{0, 20, 10, 30}));
    EXPECT_EQ(harness.contentPicture(*main).pixel(0, 20), colors::Blue);
}

} // namespace
} // namespace platform::testing
