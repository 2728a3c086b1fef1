// Dialogs from templates on the headless backend: placement in pixels, the dialog keys, the
// transfer buffer and what the event log shows.
#include "DialogHarness.h"
#include "platform/windows/EditControl.h"
#include "platform/windows/PushButton.h"

namespace platform::testing {
namespace {

// The dialog is placed at 46,50 and is 208 by 120 in dialog units; the &Reset button uses id 2 and
// the &OK button uses id 1, so they act as the cancel and OK commands.
constexpr const char* Script = R"(
SAMPLE DIALOG 46, 50, 208, 120
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
CAPTION "Sample"
BEGIN
    LTEXT "&Name:", 100, 5, 7, 30, 9
    EDITTEXT 101, 40, 5, 100, 13
    CTEXT "plain", 102, 3, 50, 81, 9
    DEFPUSHBUTTON "&Go", 5, 53, 94, 47, 17
    PUSHBUTTON "&Reset", 2, 112, 94, 47, 17
    PUSHBUTTON "&OK", 1, 160, 94, 40, 17
END
)";

// Records the commands it receives; ends on 1, 2 and 5 with that id.
class SampleDialog : public Dialog {
public:
    explicit SampleDialog(Window* parent) : Dialog(parent, parseDialog(Script, "SAMPLE")) {}

    std::vector<int> commands;
    // setUp is run from onInitDialog, before the dialog is shown and before the opening is logged.
    std::function<void(SampleDialog&)> setUp;

    void onInitDialog() override {
        if (setUp) {
            setUp(*this);
        }
    }
    // Every id is recorded before it is handled; only id 5 ends the dialog here, and the other ids
    // are left to the base Dialog.
    void onCommand(int id, int notification, Window* control) override {
        commands.push_back(id);
        if (id == 5) {
            endDialog(5);
        } else {
            Dialog::onCommand(id, notification, control);
        }
    }
};

using DialogTemplates = DialogHarness;

TEST_F(DialogTemplates, ControlsAndClientAreaArePlacedInPixelsFromDialogUnits) {
    SampleDialog dialog(&main());
    const DialogBaseUnits units = systemDialogBaseUnits();
    ASSERT_GT(units.x, 0);
    whenModalWaits([&](Window&) {
        const Point origin = dialog.clientToScreen(Point{0, 0});
        // Shifting the control's window rectangle by the dialog's client origin gives the
        // control's place relative to the client area.
        auto placeOf = [&](int id) {
            const Window& control = dialog.control(id);
            Rect outer = control.windowRect();
            offsetRect(outer, -origin.x, -origin.y);
            return outer;
        };
        EXPECT_EQ(placeOf(101), dialogUnitsToPixels(40, 5, 100, 13, units));
        EXPECT_EQ(placeOf(5), dialogUnitsToPixels(53, 94, 47, 17, units));
        // With the system font's 8 x 16 units: 53 * 8 / 4 = 106, 94 * 16 / 8 = 188.
        if (units.x == 8 && units.y == 16) {
            EXPECT_EQ(placeOf(5), (Rect{106, 188, 106 + 94, 188 + 34}));
        }
        const Rect client = dialog.clientRect();
        // With 8 by 16 base units, the client area is 208 * 8 / 4 = 416 by 120 * 16 / 8 = 240, and
        // the dialog sits 92 by 100 pixels from the parent's client origin.
        EXPECT_EQ(client.width(), mulDiv(208, units.x, 4));
        EXPECT_EQ(client.height(), mulDiv(120, units.y, 8));
        // The template's position is counted from the parent's client area.
        const Point parentOrigin = main().clientToScreen(Point{0, 0});
        EXPECT_EQ(origin.x - parentOrigin.x, mulDiv(46, units.x, 4));
        EXPECT_EQ(origin.y - parentOrigin.y, mulDiv(50, units.y, 8));
        // Ending the dialog from inside the handler lets exec return instead of waiting for the
        // scripted user.
        dialog.endDialog(IDOK);
    });
    dialog.exec();
}

TEST_F(DialogTemplates, OpeningLogsTheDialogAndEachControlAfterSetUp) {
    SampleDialog dialog(&main());
    // The flag starts true, so the test fails if setUp never ran.
    bool visibleAtSetUp = true;
    dialog.setUp = [&](SampleDialog& d) {
        visibleAtSetUp = d.isVisible();
        d.setItemText(102, "set \"up\"");
    };
    // Reading the events here clears what starting the harness logged, so only the opening of this
    // dialog is compared.
    harness.takeEvents();
    harness.answer("OK");
    dialog.exec();
    // The controls follow in template order, and control 102 shows the text set in setUp with its
    // quotes escaped, which proves the log is written after onInitDialog.
    const std::vector<std::string> expected{
        "dialog SAMPLE \"Sample\"", "control 100 \"&Name:\"",
        "control 101 \"\"",         "control 102 \"set \\\"up\\\"\"",
        "control 5 \"&Go\"",        "control 2 \"&Reset\"",
        "control 1 \"&OK\"",        "answered OK"};
    EXPECT_EQ(harness.takeEvents(), expected);
    EXPECT_FALSE(visibleAtSetUp);
}

TEST_F(DialogTemplates, KeyboardReturnsToTheOwnerWhenTheDialogEnds) {
    main().setFocus();
    SampleDialog dialog(&main());
    harness.answer("OK");
    dialog.exec();
    EXPECT_EQ(Window::focus(), &main());
}

struct KeyCase {
    const char* name;
    std::vector<const char*> keys;
    int result;
    std::vector<int> commands;
};

class DialogKeys : public DialogHarness, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, KeysEndTheDialogThroughItsCommands) {
    // exec's result and the list of recorded commands are both checked, so a key that sends its
    // command twice, or sends a different one, fails.
    const KeyCase& sample = GetParam();
    SampleDialog dialog(&main());
    whenModalWaits([&](Window&) {
        for (const char* key : sample.keys) {
            ASSERT_TRUE(harness.key(key)) << key;
        }
    });
    EXPECT_EQ(dialog.exec(), sample.result);
    EXPECT_EQ(dialog.commands, sample.commands);
}

// From the edit field, Shift+Tab goes back to &OK, id 1; with focus on &Go, a plain O presses &OK;
// three Tabs reach &OK, so Space gives 1; R is typed into the field while Alt+R presses &Reset.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeys,
    ::testing::Values(
        // Escape is the cancel command 2, the same as the "&Reset" button with id 2.
        KeyCase{"EscapeIsTheCancelCommand", {"Escape"}, 2, {2}},
        // The edit field has the keyboard: Enter presses the default push button.
        KeyCase{"EnterPressesTheDefaultButton", {"Enter"}, 5, {5}},
        // Tab from the edit field reaches "&Go", then "&Reset": Enter presses the focused one.
        KeyCase{"EnterPressesTheFocusedButton", {"Tab", "Tab", "Enter"}, 2, {2}},
        // Four stops (the edit field and three buttons): six Tabs come round to "&Reset".
        KeyCase{"TabWrapsAroundToTheFirstStop",
                {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Enter"},
                2,
                {2}},
        KeyCase{"ShiftTabGoesBackwards", {"Shift+Tab", "Enter"}, 1, {1}},
        // Letters typed into the edit field stay there; Alt+letter presses the button.
        KeyCase{"AltLetterPressesTheButtonWithThatMnemonic", {"R", "Alt+R"}, 2, {2}},
        KeyCase{"LetterAlonePressesTheButtonOutsideTheEditField", {"Tab", "O"}, 1, {1}},
        KeyCase{"SpaceClicksTheFocusedButton", {"Tab", "Tab", "Tab", "Space"}, 1, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Moving to (-20, 5) leaves the button's area, so it stops looking pressed and releasing there
// sends nothing; a press and release inside, at (5, 5) and (6, 6), sends command 5, which ends the
// dialog with 5.
TEST_F(DialogTemplates, ButtonCommandComesOnReleaseOverTheButtonOnly) {
    SampleDialog dialog(&main());
    whenModalWaits([&](Window&) {
        Window& go = dialog.control(5);
        auto* button = dynamic_cast<PushButton*>(&go);
        ASSERT_NE(button, nullptr);
        harness.mouseAt(go, InputType::MouseDown, MouseButton::Left, Point{5, 5});
        EXPECT_TRUE(button->isPressed());
        harness.mouseAt(go, InputType::MouseMove, MouseButton::None, Point{-20, 5});
        EXPECT_FALSE(button->isPressed());
        harness.mouseAt(go, InputType::MouseUp, MouseButton::Left, Point{-20, 5});
        EXPECT_TRUE(dialog.commands.empty());
        harness.mouseAt(go, InputType::MouseDown, MouseButton::Left, Point{5, 5});
        harness.mouseAt(go, InputType::MouseUp, MouseButton::Left, Point{6, 6});
    });
    EXPECT_EQ(dialog.exec(), 5);
    EXPECT_EQ(dialog.commands, std::vector<int>{5});
}

TEST_F(DialogTemplates, UnknownControlIdFailsLoudlyNamingIt) {
    SampleDialog dialog(&main());
    try {
        dialog.control(77);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The message has to name both the template and the missing id.
        EXPECT_NE(std::string(error.what()).find("SAMPLE has no control 77"), std::string::npos)
            << error.what();
    }
}

// The template's only control uses a class nobody registered, so building the Dialog must throw,
// and the message must name that class.
TEST_F(DialogTemplates, ControlOfAnUnregisteredClassFailsLoudlyNamingTheClass) {
    const DialogTemplate broken = parseDialog("B DIALOG 0, 0, 50, 50\nBEGIN\nCONTROL \"x\", 9, "
                                              "\"NOSUCHCLASS\", WS_CHILD, 1, 1, 5, 5\nEND",
                                              "B");
    try {
        Dialog dialog(&main(), broken);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("NOSUCHCLASS"), std::string::npos);
    }
}

class TransferDialog : public SampleDialog {
public:
    TransferDialog(Window* parent, std::string* name, std::string* label) : SampleDialog(parent) {
        // Controls 101 and 102 are filled from the strings when the dialog opens, and the strings
        // are written back when it ends with OK.
        bindTransfer(101, name);
        bindTransfer(102, label);
    }
};

TEST_F(DialogTemplates, TransferBufferFillsTheControlsAndTakesThemBackOnOk) {
    std::string name = "Pat";
    std::string label = "before";
    TransferDialog dialog(&main(), &name, &label);
    whenModalWaits([&](Window&) {
        EXPECT_EQ(dialog.itemText(101), "Pat");
        EXPECT_EQ(dialog.itemText(102), "before");
        // The typed text replaces "Pat" whole; three Tabs from the edit field move focus through
        // &Go and &Reset to &OK.
        harness.type("rick");
        dialog.setItemText(102, "after");
        harness.key("Tab");
        harness.key("Tab");
        harness.key("Tab");
        harness.key("Enter"); // the "&OK" button
    });
    EXPECT_EQ(dialog.exec(), IDOK);
    EXPECT_EQ(name, "rick"); // the field was all selected when it got the keyboard
    EXPECT_EQ(label, "after");
}

TEST_F(DialogTemplates, TransferBufferCutsTextsToItsSize) {
    std::string name = "abcdefgh";
    SampleDialog dialog(&main());
    // With size 5, "abcdefgh" is shown as "abcd", and "vwxyz" comes back as "vwxy".
    dialog.bindTransfer(101, &name, 5); // four characters and the terminating zero
    whenModalWaits([&](Window&) {
        EXPECT_EQ(dialog.itemText(101), "abcd");
        dialog.setItemText(101, "vwxyz");
        // Calling onCommand directly with IDOK and no control ends the dialog as OK, so the
        // transfer back takes place.
        dialog.onCommand(IDOK, BN_CLICKED, nullptr);
    });
    dialog.exec();
    EXPECT_EQ(name, "vwxy");
}

TEST_F(DialogTemplates, TransferBufferIsLeftAloneOnCancel) {
    std::string name = "Pat";
    std::string label = "before";
    TransferDialog dialog(&main(), &name, &label);
    // The scripted user picks &Reset, id 2, which equals IDCANCEL here, so neither string is
    // written back.
    harness.answer("Reset", std::string("changed"));
    EXPECT_EQ(dialog.exec(), IDCANCEL);
    EXPECT_EQ(name, "Pat");
    EXPECT_EQ(label, "before");
}

} // namespace
} // namespace platform::testing
