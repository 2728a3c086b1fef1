// The desktop backend on SDL's offscreen driver: windows presented at scale 2, and desktop
// events turned into the layer's input events.
#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace platform::sdl {
namespace {

// Colours keep red in the low byte, then green, then blue, as surfaceColor rebuilds them, so
// 0x0000FF is red.
constexpr Color Grey = 0xC0C0C0;
constexpr Color Red = 0x0000FF;

// Stands in for a window's content: a fixed-size bitmap plus a menu bar height. Tests change
// picture directly and then call present.
class FakeContent : public NativeContent {
public:
    FakeContent(int width, int height, int menuBar)
        : picture(width, height, Grey), menuBar_(menuBar) {}
    Size contentSize() const override { return picture.size(); }
    int menuBarHeight() const override { return menuBar_; }
    // Clips to the target, as the layer's composition does.
    void compose(Bitmap& target) const override {
        // Copies only the overlap of picture and target, so a target of another size is never
        // overrun.
        for (int y = 0; y < std::min(picture.height(), target.height()); ++y) {
            for (int x = 0; x < std::min(picture.width(), target.width()); ++x) {
                target.setPixel(x, y, picture.pixel(x, y));
            }
        }
    }
    // Gives the target only the part of area that lies inside the picture, at the same content
    // coordinates. An area wholly outside produces no copy call.
    void composeArea(ContentTarget& target, const Rect& area) const override {
        Rect from;
        if (intersectRect(from, area, picture.bounds())) {
            target.copy(picture, from, {from.left, from.top});
        }
    }
    Bitmap picture;

private:
    int menuBar_;
};

// Reads one pixel of the window surface in window pixels. It copies BytesPerPixel bytes and
// decodes them through the surface's own format, so surfaces of any depth up to four bytes can be
// read.
Color surfaceColor(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    Uint32 value = 0;
    SDL_memcpy(&value,
               static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                   x * surface->format->BytesPerPixel,
               surface->format->BytesPerPixel);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return static_cast<Color>(r | (g << 8) | (b << 16));
}

class SdlBackendTest : public testing::Test {
protected:
    // The variable is set before the backend exists, so SDL starts with the offscreen driver.
    SdlBackendTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Larger than the offscreen display's work area allows by itself.
        backend = std::make_unique<SdlBackend>(2);
    }

    // A top-level window whose outer rectangle has a 4-pixel frame and a 20-pixel caption.
    NativeWindowInfo windowAt(int x, int y, FakeContent& source) {
        // The outer rectangle is the content plus 4 pixels on the left, right and bottom and 20 on
        // top. For example, at (100, 50) with 10 x 6 content, outer is {100, 50, 118, 80} and
        // content is {104, 70, 114, 76}.
        const Size size = source.contentSize();
        NativeWindowInfo info;
        info.title = "Test";
        info.outer = {x, y, x + size.cx + 8, y + size.cy + 24};
        info.content = {x + 4, y + 20, x + 4 + size.cx, y + 20 + size.cy};
        info.caption = true;
        info.source = &source;
        return info;
    }

    // The SDL window made for the n-th native window (creation order).
    static SDL_Window* sdlWindow(int n) {
        // Scans SDL window ids upward, counting only the ids that exist. The n-th window found is
        // the n-th created only while ids increase with creation.
        int seen = 0;
        for (Uint32 id = 1; id < 1000; ++id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id)) {
                if (seen++ == n) {
                    return window;
                }
            }
        }
        return nullptr;
    }

    // SDL_PushEvent returns 1 once the event is queued. Anything else stops the test.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    // Polls until the backend has nothing left, collecting every translated event. SDL events the
    // backend drops leave no trace here.
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> events;
        while (auto event = backend->pollEvent()) {
            events.push_back(*event);
        }
        return events;
    }

    // Held by pointer so the constructor can set SDL_VIDEODRIVER before the backend is made.
    std::unique_ptr<SdlBackend> backend;
    // A 10 x 6 content with no menu bar, which makes a 20 x 12 window at scale 2.
    FakeContent content{10, 6, 0};
};

TEST_F(SdlBackendTest, ScreenIsTheDisplayInTablePixels) {
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    EXPECT_EQ(backend->scale(), 2);
    // The screen size is the display bounds divided by the scale, rounded down.
    EXPECT_EQ(backend->screenSize(), (Size{bounds.w / 2, bounds.h / 2}));
}

TEST_F(SdlBackendTest, WindowIsTheContentSizeTimesTheScale) {
    backend->createWindow(1, windowAt(100, 50, content));
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(0), &width, &height);
    // 10 x 6 times scale 2; the frame and caption in outer do not count toward the SDL window
    // size.
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 12);
}

TEST_F(SdlBackendTest, PresentPutsOnlyTheChangedRectangleOnTheSurface) {
    backend->createWindow(1, windowAt(100, 50, content));
    backend->showWindow(1, ShowState::Normal);
    // Drains the events caused by showing the window, so the checks that follow see a settled
    // window.
    drain();
    SDL_Window* window = sdlWindow(0);
    // Window pixel (19, 11) is the bottom-right pixel, inside content pixel (9, 5).
    EXPECT_EQ(surfaceColor(window, 19, 11), Grey);

    content.picture.setPixel(2, 1, Red);
    content.picture.setPixel(7, 4, Red);
    // {2, 1, 3, 2} covers content pixel (2, 1) only, which fills window pixels 4 to 5 across and 2
    // to 3 down. Pixel (7, 4) also changed but lies outside the presented rectangle.
    backend->present(1, {2, 1, 3, 2});
    EXPECT_EQ(surfaceColor(window, 4, 2), Red);
    EXPECT_EQ(surfaceColor(window, 5, 3), Red);
    // Window x 6 is content x 3, just outside the presented rectangle.
    EXPECT_EQ(surfaceColor(window, 6, 2), Grey);
    // Changed in the content but not presented: the screen does not show it yet.
    EXPECT_EQ(surfaceColor(window, 14, 8), Grey);
}

// A present made before the window is shown must still take effect once the window is shown.
TEST_F(SdlBackendTest, WhatWasPresentedWhileHiddenShowsWhenTheWindowIsShown) {
    backend->createWindow(1, windowAt(100, 50, content));
    content.picture.setPixel(9, 5, Red);
    backend->present(1, {9, 5, 10, 6});
    backend->showWindow(1, ShowState::Normal);
    drain(); // the desktop's answers to the showing come first
    SDL_Window* window = sdlWindow(0);
    EXPECT_EQ(surfaceColor(window, 19, 11), Red);
    // Showing the window draws the whole content, not only the area that was presented.
    EXPECT_EQ(surfaceColor(window, 0, 0), Grey) << "the rest was never presented, yet shows";
}

// The click arrives on the second SDL window, so it must come back for native window 2. Window
// (13, 9) halves, rounding down, to content (6, 4).
TEST_F(SdlBackendTest, MouseIsReportedInContentPixelsOfItsWindow) {
    backend->createWindow(1, windowAt(0, 0, content));
    backend->createWindow(2, windowAt(200, 0, content));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(sdlWindow(1));
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 13;
    press.button.y = 9;
    push(press);
    SDL_Event middle = press;
    middle.button.button = SDL_BUTTON_MIDDLE;
    // The middle button press is pushed but must be dropped.
    push(middle);

    const auto events = drain();
    ASSERT_EQ(events.size(), 1u) << "the middle button is not the program's";
    EXPECT_EQ(events[0].type, InputType::MouseDown);
    EXPECT_EQ(events[0].window, 2u);
    EXPECT_EQ(events[0].button, MouseButton::Right);
    EXPECT_EQ(events[0].position, (Point{6, 4}));
}

// While window 1 holds the capture, motion in either SDL window is reported for window 1. At x =
// -3, dividing by 2 toward minus infinity gives -2 rather than -1, and y = 5 gives 2.
TEST_F(SdlBackendTest, CapturedMovesGoToTheCaptureWindowEvenLeftOfIt) {
    backend->createWindow(1, windowAt(0, 0, content));
    backend->createWindow(2, windowAt(200, 0, content));
    backend->setCapture(1);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = SDL_GetWindowID(sdlWindow(0));
    move.motion.x = -3;
    move.motion.y = 5;
    push(move);
    move.motion.windowID = SDL_GetWindowID(sdlWindow(1));
    push(move);

    const auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].window, 1u);
    EXPECT_EQ(events[0].position, (Point{-2, 2}));
    // The second motion arrived in window 2's SDL window; only its target window is checked here.
    EXPECT_EQ(events[1].window, 1u);

    // Passing 0 releases the capture, so the same motion is then reported for the window it
    // happened in.
    backend->setCapture(0);
    push(move);
    const auto released = drain();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].window, 2u);
}

// SDL's vertical wheel amount, its direction flag, and the expected notches, where positive means
// away from the user.
struct WheelCase {
    const char* name;
    Sint32 y;
    Uint32 direction;
    int notches;
};

// Reuses the fixture, so each case gets a fresh backend and fresh windows.
class SdlBackendWheel : public SdlBackendTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(SdlBackendWheel, TurnComesAsNotchesAwayFromTheUserAtTheContentPixelOfItsWindow) {
    backend->createWindow(1, windowAt(0, 0, content));
    backend->createWindow(2, windowAt(200, 0, content));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(sdlWindow(1));
    wheel.wheel.y = GetParam().y;
    wheel.wheel.direction = GetParam().direction;
    // The pointer position carried by the wheel event is mapped like a click: (13, 9) becomes
    // content (6, 4).
    wheel.wheel.mouseX = 13;
    wheel.wheel.mouseY = 9;
    push(wheel);

    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::MouseWheel);
    EXPECT_EQ(events[0].window, 2u);
    EXPECT_EQ(events[0].position, (Point{6, 4}));
    EXPECT_EQ(events[0].wheelNotches, GetParam().notches);
}

// A flipped direction negates y, so -1 flipped is one notch away and 3 flipped is three notches
// toward the user.
INSTANTIATE_TEST_SUITE_P(Table, SdlBackendWheel,
                         testing::Values(WheelCase{"Away", 1, SDL_MOUSEWHEEL_NORMAL, 1},
                                         WheelCase{"TwoToward", -2, SDL_MOUSEWHEEL_NORMAL, -2},
                                         WheelCase{"FlippedAway", -1, SDL_MOUSEWHEEL_FLIPPED, 1},
                                         WheelCase{"FlippedThreeToward", 3, SDL_MOUSEWHEEL_FLIPPED,
                                                   -3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only x is set and y stays zero, so a purely sideways turn yields no event.
TEST_F(SdlBackendTest, SidewaysWheelTurnAloneIsDropped) {
    backend->createWindow(1, windowAt(0, 0, content));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(sdlWindow(0));
    wheel.wheel.x = 2;
    push(wheel);
    EXPECT_TRUE(drain().empty());
}

// Caps Lock has no virtual key and is dropped. g with left Alt becomes 'G' with only alt set, and
// the key-up for it comes through too, giving two events.
TEST_F(SdlBackendTest, KeysCarryVirtualKeyAndModifiersAndUnknownKeysAreDropped) {
    backend->createWindow(1, windowAt(0, 0, content));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(sdlWindow(0));
    key.key.keysym.sym = SDLK_CAPSLOCK;
    push(key);
    key.key.keysym.sym = SDLK_g;
    key.key.keysym.mod = KMOD_LALT;
    push(key);
    key.type = SDL_KEYUP;
    push(key);

    const auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputType::KeyDown);
    EXPECT_EQ(events[0].virtualKey, 'G');
    EXPECT_EQ(events[0].modifiers, (Modifiers{false, false, true}));
    EXPECT_EQ(events[1].type, InputType::KeyUp);
}

// SDL text events carry no modifiers, so the test sets SDL's modifier state before each push.
TEST_F(SdlBackendTest, TextTypedWithAltOrControlHeldIsNotTyping) {
    backend->createWindow(1, windowAt(0, 0, content));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(sdlWindow(0));
    SDL_strlcpy(text.text.text, "g", sizeof text.text.text);

    SDL_SetModState(KMOD_LALT);
    push(text);
    // With left Alt held, a plain 'g' is a command, so no text event comes out.
    EXPECT_TRUE(drain().empty());

    SDL_SetModState(KMOD_LSHIFT);
    SDL_strlcpy(text.text.text, "G", sizeof text.text.text);
    push(text);
    const auto events = drain();
    // The modifier state is cleared before the assertions, so a failure does not leave Shift held
    // for later tests.
    SDL_SetModState(KMOD_NONE);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::Text);
    EXPECT_EQ(events[0].text, "G");
}

// Repeated reports of the same state collapse into one event: two minimises give one Minimize and
// two restores give one Restore. Maximize follows, and the close becomes CloseRequest.
TEST_F(SdlBackendTest, DesktopWindowStatesBecomeInputOnceEach) {
    backend->createWindow(1, windowAt(0, 0, content));
    backend->showWindow(1, ShowState::Normal);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.windowID = SDL_GetWindowID(sdlWindow(0));
    for (const auto change :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_CLOSE}) {
        window.window.event = static_cast<Uint8>(change);
        push(window);
    }
    std::vector<InputType> types;
    for (const auto& event : drain()) {
        types.push_back(event.type);
        EXPECT_EQ(event.window, 1u);
    }
    EXPECT_EQ(types, (std::vector<InputType>{InputType::Minimize, InputType::Restore,
                                             InputType::Maximize, InputType::CloseRequest}));
}

TEST_F(SdlBackendTest, OnlyTheUsersMovesComeBackAsOuterPositions) {
    const NativeWindowInfo info = windowAt(100, 50, content);
    backend->createWindow(1, info);
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.windowID = SDL_GetWindowID(sdlWindow(0));
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    SDL_Rect bounds;
    SDL_GetDisplayBounds(0, &bounds);
    // Where we put the content ourselves: (104, 70) in table pixels.
    moved.window.data1 = bounds.x + 208;
    // Content at table (104, 70) times scale 2 is desktop (208, 140) from the display origin,
    // where the backend placed the window itself, so the move is swallowed.
    moved.window.data2 = bounds.y + 140;
    push(moved);
    EXPECT_TRUE(drain().empty());

    // Desktop (300, 101) halves, rounding down, to table (150, 50). The reported position is the
    // outer corner, 4 left and 20 up of the content: (146, 30).
    moved.window.data1 = bounds.x + 300;
    moved.window.data2 = bounds.y + 101;
    push(moved);
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::Moved);
    EXPECT_EQ(events[0].position, (Point{150 - 4, 50 - 20}));
}

TEST_F(SdlBackendTest, UserResizeComesBackInContentPixels) {
    backend->createWindow(1, windowAt(0, 0, content));
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = SDL_GetWindowID(sdlWindow(0));
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // 20 x 12 is the size the backend gave the window, so this report is ignored. 41 x 30 halves,
    // rounding down, to 20 x 15.
    resized.window.data1 = 20;
    resized.window.data2 = 12;
    push(resized);
    EXPECT_TRUE(drain().empty()) << "our own size came back";
    resized.window.data1 = 41;
    resized.window.data2 = 30;
    push(resized);
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::Resized);
    EXPECT_EQ(events[0].size, (Size{20, 15}));
}

TEST_F(SdlBackendTest, TerminationSignalBecomesQuit) {
    // raise delivers SIGTERM to this process at once. It must come out as exactly one Quit, with
    // nothing after it.
    raise(SIGTERM);
    const auto event = backend->pollEvent();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->type, InputType::Quit);
    EXPECT_FALSE(backend->pollEvent().has_value());
}

// What SDL reports when the display goes away under a driver that does not go through Xlib
// (the Wayland compositor ending): the program ends as Exit does.
TEST_F(SdlBackendTest, DisplayGoneBecomesQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::Quit);
}

// With nothing queued, waitEvent returns empty, and only once nowMs has reached the deadline.
TEST_F(SdlBackendTest, WaitEndsAtTheDeadlineNotBefore) {
    const std::int64_t start = backend->nowMs();
    EXPECT_FALSE(backend->waitEvent(start + 40).has_value());
    EXPECT_GE(backend->nowMs(), start + 40);
}

// SIGHUP sent 50 ms in from another thread must end a wait whose deadline is 5 seconds away. The
// 1-second bound shows the wait was not simply sat out.
TEST_F(SdlBackendTest, SignalDuringAWaitEndsItSoon) {
    const std::int64_t start = backend->nowMs();
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(getpid(), SIGHUP);
    });
    const auto event = backend->waitEvent(start + 5000);
    later.join();
    ASSERT_TRUE(event.has_value());
    // SIGHUP is reported as Quit, as SIGTERM is.
    EXPECT_EQ(event->type, InputType::Quit);
    EXPECT_LT(backend->nowMs() - start, 1000);
}

} // namespace
} // namespace platform::sdl
