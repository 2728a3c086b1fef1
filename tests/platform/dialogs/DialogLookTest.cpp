// How the program's dialogs look: a template without a caption has just a border, icon
// controls show their icon, and a parent colours its static controls.
#include "DialogHarness.h"
#include "Pictures.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/StaticControl.h"

namespace platform::testing {
namespace {

using DialogLook = DialogHarness;

TEST_F(DialogLook, DialogWithoutCaptionIsDrawnWithJustABorder) {
    // The HINT template is used here, and its item texts are set inside the modal loop, with
    // settle run before the picture is taken, so they are drawn in it.
    Dialog dialog(&main(), "HINT");
    whenModalWaits([&](Window& modal) {
        dialog.setItemText(101, "This pile counts by 3's, like this:");
        dialog.setItemText(102, "3   6   9   Q   &2   5   8   J   A   4   7   10   K   ");
        harness.settle();
        // The framed picture adds one pixel of border on each side, so it is two pixels wider and
        // taller than the client area, and (width / 2, 1) is the first row inside the top border.
        const Bitmap framed = framedPicture(modal, harness.contentPicture(modal));
        EXPECT_EQ(framed.width(), modal.clientRect().width() + 2);
        EXPECT_EQ(framed.height(), modal.clientRect().height() + 2);
        EXPECT_EQ(framed.pixel(0, 0), colors::Black);
        EXPECT_EQ(framed.pixel(framed.width() - 1, framed.height() - 1), colors::Black);
        // Inside the border the dialog's face begins at once: no caption.
        EXPECT_EQ(framed.pixel(framed.width() / 2, 1), classic::DialogFace);
        keepPicture(harness, modal, "hint-dialog");
    });
    dialog.exec();
}

// The ABOUT template names the classes ASPLogo and IXOYEBTN; a Dialog whose template uses an
// unregistered class throws, so the same stub is registered under both names, and both are
// unregistered once the test ends.
TEST_F(DialogLook, IconControlShowsItsIconAt32By32) {
    WindowClass stub;
    stub.factory = [](Window& parent) { return std::make_unique<Window>(&parent); };
    stub.name = "ASPLogo";
    registerClass(stub);
    stub.name = "IXOYEBTN";
    registerClass(stub);
    Dialog dialog(&main(), "ABOUT");
    whenModalWaits([&](Window& modal) {
        harness.settle();
        Window& icon = dialog.control(201);
        const Bitmap picture = harness.clientPicture(modal);
        // Going through screen coordinates turns the icon control's own origin into a point in the
        // dialog's client picture.
        const Point origin = modal.screenToClient(icon.clientToScreen(Point{0, 0}));
        int inked = 0;
        // Counts the pixels in the IconSize square that differ from the dialog face; more than 100
        // means an icon was drawn there rather than an empty control.
        for (int y = 0; y < classic::IconSize; ++y) {
            for (int x = 0; x < classic::IconSize; ++x) {
                inked += picture.pixel(origin.x + x, origin.y + y) != classic::DialogFace ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 100);
        keepPicture(harness, modal, "about-dialog");
    });
    dialog.exec();
    unregisterClass("ASPLogo");
    unregisterClass("IXOYEBTN");
}

// A window with one status control on a dark green table, as the program's main window has.
class GreenParent : public Window {
public:
    explicit GreenParent(WindowAttributes attributes) : Window(nullptr, std::move(attributes)) {
        // The control's rectangle, 10,10 to 150,26, is the same area that StaticColours scans
        // pixel by pixel.
        status = std::make_unique<StaticControl>(this, 500, "Cards: 48", Rect{10, 10, 150, 26},
                                                 WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT);
    }
    // Resetting status in the destructor body destroys the control while the object is still a
    // whole GreenParent, before the base Window destructor runs.
    ~GreenParent() override { status.reset(); }
    std::unique_ptr<StaticControl> status;

    // The returned brush is the control's background; black text on a transparent background lets
    // the green show between the letters.
    std::optional<Brush> onCtlColorStatic(DeviceContext& dc, Window&) override {
        dc.setTextColor(colors::Black);
        dc.setBkMode(BkMode::Transparent);
        return solidBrush(colors::DarkGreen);
    }
};

bool startGreenParent(headless::Harness& harness) {
    return harness.start([] {
        WindowAttributes attributes;
        attributes.title = "Main";
        attributes.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        attributes.x = 0;
        attributes.y = 0;
        attributes.width = 300;
        attributes.height = 200;
        return std::make_unique<GreenParent>(attributes);
    });
}

TEST(StaticColours, ParentColoursItsStaticControls) {
    headless::Harness harness;
    ASSERT_TRUE(startGreenParent(harness));
    const Bitmap picture = harness.clientPicture(*harness.mainWindow());
    int green = 0;
    int black = 0;
    // These loops cover the control's 140 by 16 area, 2240 pixels: most of them must be green
    // background, and at least some must be black text.
    for (int y = 10; y < 26; ++y) {
        for (int x = 10; x < 150; ++x) {
            green += picture.pixel(x, y) == colors::DarkGreen ? 1 : 0;
            black += picture.pixel(x, y) == colors::Black ? 1 : 0;
        }
    }
    EXPECT_GT(green, 1000);
    EXPECT_GT(black, 20);
}

// A new status text repaints only from the first character that differs, where it can: the
// picture is the one a whole repaint gives, whether the text grows, shrinks or changes
// characters that a prefix, a wide character or a mirrored run would move.
struct TextChange {
    const char* before;
    const char* after;
};

class StatusTextChange : public ::testing::TestWithParam<TextChange> {};

// The picture after the partial repaint is saved first; invalidating the whole window, with true
// passed as the second argument, then forces a full repaint, and the two pictures must match pixel
// for pixel.
TEST_P(StatusTextChange, LeavesThePictureAWholeRepaintGives) {
    headless::Harness harness;
    ASSERT_TRUE(startGreenParent(harness));
    StaticControl& status = *static_cast<GreenParent&>(*harness.mainWindow()).status;
    status.setText(GetParam().before);
    harness.settle();
    status.setText(GetParam().after);
    harness.settle();
    const Bitmap changed = harness.clientPicture(*harness.mainWindow());
    harness.mainWindow()->invalidate(std::nullopt, true);
    harness.settle();
    EXPECT_EQ(changed, harness.clientPicture(*harness.mainWindow()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StatusTextChange,
    ::testing::Values(TextChange{"Time: 12", "Time: 13"}, TextChange{"Time: 99", "Time: 100"},
                      TextChange{"Time: 100", "Time: 99"}, TextChange{"Cards: 9", "Deck: 9"},
                      TextChange{"Time: 1", ""},
                      TextChange{"Time: 12345678901234567890", "Time: 12345678901234567891"},
                      TextChange{"A&B 1", "A&B 2"},
                      TextChange{"Zeit: \xC3\xBC"
                                 "1",
                                 "Zeit: \xC3\xBC"
                                 "2"},
                      TextChange{"Time: 1", "Time: \xD7\x90\xD7\x91"}));

TEST(StatusTextArea, ClockTickRepaintsTheDigitsThatChanged) {
    headless::Harness harness;
    ASSERT_TRUE(startGreenParent(harness));
    const StaticControl& status = *static_cast<GreenParent&>(*harness.mainWindow()).status;
    // The 1 by 1 bitmap only provides a DeviceContext for measuring text; the expected area starts
    // where "Time: " ends, because the first differing character is at index 6, and it ends at the
    // width of the new text.
    Bitmap scratch(1, 1);
    DeviceContext dc(scratch);
    EXPECT_EQ(status.textChangeArea("Time: 19", "Time: 20"),
              (Rect{dc.textExtent("Time: ").cx, 0, dc.textExtent("Time: 20").cx,
                    status.clientRect().bottom}));
}

} // namespace
} // namespace platform::testing
