// Message boxes: the event line, the answer, Escape, the icons' pixels, sizing to the text.
#include "platform/windows/MessageBox.h"

#include "DialogHarness.h"
#include "Pictures.h"

namespace platform::testing {
namespace {

struct BoxCase {
    const char* name;
    // The flags passed to messageBox, which pick the buttons and the icon.
    MessageBoxFlags flags;
    // The icon's word at the end of the logged "messagebox" line.
    const char* icon;
    // The button the backend is told to press once the box waits.
    const char* answer;
    int result;
    // A pixel of the icon, relative to its top-left corner, and its colour.
    Point iconPixel;
    Color iconColor;
};

class MessageBoxes : public DialogHarness, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxes, LogsShowsItsIconAndAnswers) {
    const BoxCase& sample = GetParam();
    harness.takeEvents();
    std::optional<Color> seen;
    whenModalWaits([&](Window& box) {
        // The icon's top-left corner sits one margin from the client's top and left, the margin
        // being twice the horizontal dialog base unit.
        const int margin = systemDialogBaseUnits().x * 2;
        seen = harness.clientPicture(box).pixel(margin + sample.iconPixel.x,
                                                margin + sample.iconPixel.y);
        keepPicture(harness, box, std::string("messagebox-") + sample.name);
        // The answer is queued only after the picture is read, so the box is seen while it is
        // still showing.
        harness.backend().queueAnswer({sample.answer, std::nullopt, 0});
    });
    const int result =
        messageBox(&main(), "That card does not go there.", "Invalid move", sample.flags);
    EXPECT_EQ(result, sample.result);
    const std::vector<std::string> expected{
        std::string("messagebox \"Invalid move\" \"That card does not go there.\" ") + sample.icon};
    // Only lines starting with "messagebox" are compared, so other events from the dialog do not
    // matter.
    EXPECT_EQ(eventsStartingWith("messagebox"), expected);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, sample.iconColor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxes,
    ::testing::Values(
        BoxCase{"exclamation",
                MB_OK | MB_ICONEXCLAMATION,
                "exclamation",
                "OK",
                IDOK,
                {6, 16},
                colors::Yellow},
        BoxCase{"stop", MB_OK | MB_ICONSTOP, "stop", "OK", IDOK, {16, 5}, colors::Red},
        BoxCase{"none", MB_OKCANCEL, "none", "Cancel", IDCANCEL, {-4, -4}, colors::White}),
    [](const auto& info) { return std::string(info.param.name); });

struct EscapeCase {
    MessageBoxFlags flags;
    int result;
};

class MessageBoxEscape : public DialogHarness, public ::testing::WithParamInterface<EscapeCase> {};

// With a Cancel button Escape answers IDCANCEL; with only OK it answers IDOK.
TEST_P(MessageBoxEscape, EscapeAnswersCancelOrOkWhenThereIsNoCancel) {
    whenModalWaits([&](Window&) { harness.key("Escape"); });
    EXPECT_EQ(messageBox(&main(), "text", "caption", GetParam().flags), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageBoxEscape,
                         ::testing::Values(EscapeCase{MB_OK, IDOK},
                                           EscapeCase{MB_OKCANCEL, IDCANCEL}));

TEST_F(DialogHarness, MessageBoxEnterAnswersOk) {
    whenModalWaits([&](Window&) { harness.key("Enter"); });
    EXPECT_EQ(messageBox(&main(), "You are about to reset all Records - are you sure?",
                         "Reset Records", MB_OKCANCEL),
              IDOK);
}

// Thirty repeats of a twelve-character word give 360 characters, far too long for one line, so the
// text must wrap and the box grow downwards while staying narrower than the 640-pixel screen.
TEST(MessageBoxLayout, LongTextWrapsWithinTheScreenAndTheBoxGrowsDown) {
    headless::Harness harness;
    const std::string word = "Merovantile ";
    std::string longText;
    for (int i = 0; i < 30; ++i) {
        longText += word;
    }
    const DialogLayout shortBox = messageBoxLayout("Short.", "c", MB_OK | MB_ICONSTOP);
    const DialogLayout longBox = messageBoxLayout(longText, "c", MB_OK | MB_ICONSTOP);
    EXPECT_LT(longBox.client.width(), 640);
    EXPECT_GT(longBox.client.width(), shortBox.client.width());
    EXPECT_GT(longBox.client.height(), shortBox.client.height());
    const DialogControlLayout& text = longBox.controls.front();
    const int margin = systemDialogBaseUnits().x * 2;
    // With an icon the text starts one margin after the icon, itself one margin in from the left.
    EXPECT_EQ(text.place.left, margin + classic::IconSize + margin);
    // Without an icon the text starts at the margin.
    EXPECT_EQ(messageBoxLayout(longText, "c", MB_OK).controls.front().place.left, margin);
    // At least three lines of text, each as high as the vertical dialog base unit.
    EXPECT_GE(text.place.height(), 3 * systemDialogBaseUnits().y);
    // The buttons lie below the text.
    for (const DialogControlLayout& control : longBox.controls) {
        if (control.className == "BUTTON") {
            EXPECT_GE(control.place.top, text.place.bottom);
        }
    }
}

TEST_F(DialogHarness, MessageBoxIsCentredOnTheScreen) {
    whenModalWaits([&](Window& box) {
        const Rect outer = box.windowRect();
        // Centred means the left and right edges add up to the screen's width of 640, and the top
        // and bottom to its height of 480, within one pixel of rounding.
        EXPECT_LE(std::abs(outer.left + outer.right - 640), 1);
        EXPECT_LE(std::abs(outer.top + outer.bottom - 480), 1);
    });
    messageBox(&main(), "This pile is full!", "For your information", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace
} // namespace platform::testing
