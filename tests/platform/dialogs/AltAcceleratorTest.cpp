// Alt held for an accelerator, as the desktop delivers it key by key: the command runs and the
// menu bar stays unselected, whichever key is let go first.
#include "DialogHarness.h"
#include "platform/MenuBar.h"

namespace platform::testing {
namespace {

// Main window that appends every command id it receives in arrival order, so the test can tell a
// missing command from a duplicated one.
class UndoCounter : public Window {
public:
    explicit UndoCounter(WindowAttributes attributes) : Window(nullptr, std::move(attributes)) {}
    std::vector<int> commands;
    void onCommand(int id, int, Window*) override { commands.push_back(id); }
};

// One key event as the desktop sends it; alt is the Alt state carried by that event, which is
// false on the Alt key's own release in both orders and on the Backspace release once Alt is
// already up.
struct KeyStep {
    int virtualKey;
    bool down;
    bool alt;
};

struct AltOrder {
    const char* name;
    std::vector<KeyStep> steps;
};

class AltAccelerator : public ::testing::TestWithParam<AltOrder> {
protected:
    void SetUp() override {
        installMenuBar();
        WindowClass mainClass;
        mainClass.name = "AltAcceleratorMain";
        mainClass.menuName = "MAINMENU";
        mainClass.background = solidBrush(colors::White);
        registerClass(mainClass);
        // Besides the window factory, start gets two Backspace entries for command 111 that differ
        // only in their first flag; the test still expects the command once, not once for each
        // entry.
        ASSERT_TRUE(harness.start(
            [] {
                WindowAttributes attributes;
                attributes.className = "AltAcceleratorMain";
                attributes.title = "Merovantile Solitaire";
                attributes.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
                attributes.width = 480;
                attributes.height = 360;
                return std::make_unique<UndoCounter>(attributes);
            },
            {{VK_BACK, 111, true, false, false}, {VK_BACK, 111, false, false, false}}));
    }

    headless::Harness harness;
};

TEST_P(AltAccelerator, RunsTheCommandAndLeavesTheMenuBarAlone) {
    // The cast holds because the factory in SetUp builds an UndoCounter.
    auto& main = *static_cast<UndoCounter*>(harness.mainWindow());
    for (const KeyStep& step : GetParam().steps) {
        InputEvent event;
        // Each step is injected and then settled before the next one, so the window handles the
        // events one at a time in the listed order rather than as a batch.
        event.type = step.down ? InputType::KeyDown : InputType::KeyUp;
        event.window = main.handle();
        event.virtualKey = step.virtualKey;
        // Only the third modifier, the Alt state, follows the step; the first two stay false
        // throughout.
        event.modifiers = Modifiers{false, false, step.alt};
        harness.backend().inject(event);
        harness.settle();
    }
    EXPECT_EQ(main.commands, std::vector<int>{111});
    // Letting go of Alt after it was used for an accelerator must not leave the menu bar tracking,
    // in either order.
    EXPECT_FALSE(windowMenuBar(main).isTracking());
}

// The lambda turns each order's name into the test's name, so a failure names the order that
// broke.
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

} // namespace
} // namespace platform::testing
