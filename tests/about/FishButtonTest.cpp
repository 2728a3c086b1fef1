// The fish button on the about box: pressed from press to release wherever the pointer goes,
// counted on any release, and drawn from a different picture row on a small screen.
#include "about/FishButton.h"

#include "AboutHarness.h"
#include "about/AboutBox.h"
#include "platform/drawing/BmpDecoder.h"

namespace mero {
namespace {

using platform::Bitmap;
using platform::InputType;
using platform::MouseButton;
using platform::Point;
using testing::AboutHarness;

// The control id the fish is looked up by in every test here, through dialog.control.
constexpr int FishId = 204;
// The gray that looksPressed expects at two inner corners of a held-in face.
constexpr platform::Color PressedCorner = platform::rgb(192, 192, 192);

// The fish button's pixels as they are on the about box now.
Bitmap fishPixels(AboutHarness& about, platform::Window& fish) {
    // The picture is read with offsets from the fish's rectangle in its top-level window, so it
    // covers the top-level client area; the loop copies out just the fish's rectangle.
    const Bitmap dialog = about.harness.clientPicture(fish);
    const platform::Rect place = fish.clientRectInTopLevel();
    Bitmap out(place.width(), place.height());
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x) {
            out.setPixel(x, y, dialog.pixel(place.left + x, place.top + y));
        }
    }
    return out;
}

// Only two pixels decide: one near the top right and one near the bottom left. For a 36 by 28 face
// these are (34, 2) and (2, 26), and both must be PressedCorner.
bool looksPressed(const Bitmap& face) {
    return face.pixel(face.width() - 2, 2) == PressedCorner &&
           face.pixel(2, face.height() - 2) == PressedCorner;
}

// Each test gets a fresh AboutHarness, so the press flag and the record of opened dialogs start
// over per test.
class FishClick : public ::testing::Test {
protected:
    AboutHarness about;

    // Runs the about box, doing `onFish` with it and its fish, then stops at the first page.
    void runAboutBox(const std::function<void(platform::Dialog&, platform::Window&)>& onFish) {
        // This ASSERT sits in a void helper, so on failure it leaves only runAboutBox; the test
        // body goes on to its later expectations.
        ASSERT_TRUE(about.started);
        about.openedDialogs();
        // The handler looks the fish up anew each time the dialog waits. It holds onFish by
        // reference, which stays valid because showAboutBox runs within this call.
        about.whenDialogWaits(
            [&](platform::Dialog& dialog) { onFish(dialog, dialog.control(FishId)); });
        about.readerSteps({"That's enough for now"});
        // Runs last, after the handlers are in place. When it returns the about box is done, so
        // checks made after runAboutBox see the whole run.
        showAboutBox(about.main());
    }
};

TEST_F(FishClick, PressOnTheFishAndReleaseFarAwayCounts) {
    runAboutBox([&](platform::Dialog& dialog, platform::Window& fish) {
        // The point is in the fish's own coordinates, inside the button. The press must take the
        // mouse capture.
        about.harness.mouseAt(fish, InputType::MouseDown, MouseButton::Left, {18, 14});
        EXPECT_EQ(about.harness.application().mouseCapture(), &fish);
        EXPECT_TRUE(looksPressed(fishPixels(about, fish)));
        // Off the fish, and off the about box too: still held in.
        about.harness.mouseAt(fish, InputType::MouseMove, MouseButton::None, {-600, 300});
        EXPECT_TRUE(looksPressed(fishPixels(about, fish)));
        // The release is sent to the dialog, not the fish, yet capture must end and the press must
        // still count.
        about.harness.mouseAt(dialog, InputType::MouseUp, MouseButton::Left, {20, 150});
        EXPECT_EQ(about.harness.application().mouseCapture(), nullptr);
    });
    EXPECT_TRUE(fishPressed);
    // The counted press is expected to bring up a second dialog, ABOUT2, after ABOUT.
    EXPECT_EQ(about.openedDialogs(), (std::vector<std::string>{"ABOUT", "ABOUT2"}));
}

struct PressPlace {
    const char* name;
    Point point; // in the about box's client area
    // Printing only the name keeps gtest's output readable for this parameter.
    friend void PrintTo(const PressPlace& c, std::ostream* os) { *os << c.name; }
};

class FishReleaseAfterPressElsewhere : public FishClick,
                                       public ::testing::WithParamInterface<PressPlace> {};

TEST_P(FishReleaseAfterPressElsewhere, Counts) {
    runAboutBox([&](platform::Dialog& dialog, platform::Window& fish) {
        // The press lands on the dialog outside the fish, so nothing counts yet.
        about.harness.mouseAt(dialog, InputType::MouseDown, MouseButton::Left, GetParam().point);
        EXPECT_FALSE(fishPressed);
        // A release over the fish counts even though the press began elsewhere.
        about.harness.mouseAt(fish, InputType::MouseUp, MouseButton::Left, {18, 14});
    });
    EXPECT_TRUE(fishPressed);
    EXPECT_EQ(about.openedDialogs(), (std::vector<std::string>{"ABOUT", "ABOUT2"}));
}

// The generator's names become the test suffixes, such as
// Places/FishReleaseAfterPressElsewhere.Counts/Background. The contact-text point is the same one
// the first test releases at.
INSTANTIATE_TEST_SUITE_P(Places, FishReleaseAfterPressElsewhere,
                         ::testing::Values(PressPlace{"Background", {300, 50}},
                                           PressPlace{"ContactText", {20, 150}}),
                         [](const ::testing::TestParamInfo<PressPlace>& info) {
                             return info.param.name;
                         });

TEST_F(FishClick, ReleaseRedrawsTheFishRaised) {
    Bitmap before;
    Bitmap after;
    runAboutBox([&](platform::Dialog&, platform::Window& fish) {
        // Taken before any press, so it is the raised face; equality below means the release
        // restores it pixel for pixel.
        before = fishPixels(about, fish);
        about.harness.mouseAt(fish, InputType::MouseDown, MouseButton::Left, {18, 14});
        about.harness.mouseAt(fish, InputType::MouseUp, MouseButton::Left, {18, 14});
        after = fishPixels(about, fish);
    });
    EXPECT_FALSE(looksPressed(before));
    EXPECT_EQ(after, before);
}

struct ScreenCase {
    const char* name;
    platform::Size screen;
    // The picture expected inside the bevel while the fish is held in.
    const char* pressedPicture;
    int pictureRow; // the picture row drawn at the top of the button
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

// Builds its own AboutHarness with the case's screen size, so it does not use the FishClick
// fixture.
class FishOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// The picture's pixels inside the bevel, from the given row on.
void expectPictureInside(const Bitmap& face, const char* pictureName, int pictureRow) {
    // Compares a 30 by 22 block, columns 3 to 32 and rows 3 to 24 of the face, with the picture
    // shifted down by pictureRow. With pictureRow 3, face row 3 is matched against picture row 6.
    const Bitmap picture = platform::loadBitmap(pictureName);
    int differences = 0;
    for (int y = 3; y < 25; ++y) {
        for (int x = 3; x < 33; ++x) {
            if (face.pixel(x, y) != picture.pixel(x, y + pictureRow)) {
                ++differences;
            }
        }
    }
    // Every mismatch is counted rather than stopping at the first, and the message names the
    // picture and row.
    EXPECT_EQ(differences, 0) << pictureName << " from row " << pictureRow;
}

TEST_P(FishOnScreen, DrawsItsPictureFromTheScreensRow) {
    const ScreenCase& c = GetParam();
    AboutHarness about(c.screen);
    ASSERT_TRUE(about.started);
    about.whenDialogWaits([&](platform::Dialog& dialog) {
        platform::Window& fish = dialog.control(FishId);
        const Bitmap raised = fishPixels(about, fish);
        about.harness.mouseAt(fish, InputType::MouseDown, MouseButton::Left, {18, 14});
        const Bitmap pressed = fishPixels(about, fish);
        // The raised face always comes from IXOYEBMP; only the row depends on the screen.
        expectPictureInside(raised, "IXOYEBMP", c.pictureRow);
        expectPictureInside(pressed, c.pressedPicture, c.pictureRow);
        // On small screens the pressed and raised pictures are the same, so only the bevel corners
        // show the press.
        EXPECT_TRUE(looksPressed(pressed));
        about.harness.mouseAt(fish, InputType::MouseUp, MouseButton::Left, {18, 14});
    });
    about.readerSteps({"That's enough for now"});
    showAboutBox(about.main());
    EXPECT_TRUE(fishPressed);
}

// 421 still draws like 480 and 420 already like 350, which puts the boundary of the small-screen
// drawing between those two heights.
INSTANTIATE_TEST_SUITE_P(Screens, FishOnScreen,
                         ::testing::Values(ScreenCase{"Vga", {640, 480}, "RIXOYEBMP", 0},
                                           ScreenCase{"JustAboveSmall", {640, 421}, "RIXOYEBMP", 0},
                                           ScreenCase{"SmallAtTheLimit", {640, 420}, "IXOYEBMP", 3},
                                           ScreenCase{"Ega", {640, 350}, "IXOYEBMP", 3}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace mero
