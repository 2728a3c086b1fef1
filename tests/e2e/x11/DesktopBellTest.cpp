// Without a sound device the beep still reaches the player: the desktop's bell rings.
#include "X11TestDisplay.h"
#include "platform/sdl/SdlBackend.h"

#include <X11/XKBlib.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform::sdl {
namespace {

// A deleter for the watcher's connection, so XCloseDisplay runs on every way out of the test,
// including GTEST_SKIP and a failed ASSERT.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Whether a bell rang on the server within a second, as another client of it sees.
bool bellRang(Display* watcher, int xkbEventBase) {
    // Polls for up to one second. Each pass drains everything already queued, then sleeps 10 ms.
    // An event is from Xkb when its type equals the extension's event base, and its xkb_type then
    // tells a bell from the other Xkb events.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < until) {
        while (XPending(watcher) > 0) {
            XEvent event;
            XNextEvent(watcher, &event);
            if (event.type == xkbEventBase &&
                reinterpret_cast<XkbAnyEvent&>(event).xkb_type == XkbBellNotify) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(DesktopBell, RingsWhenThereIsNoSoundDevice) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // With no usable audio driver the backend has no sound device, so the beep has to ring the
    // desktop's bell instead.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    setenv("MERO_SCALE", "1", 1);
    std::unique_ptr<Display, DisplayCloser> watcher(XOpenDisplay(nullptr));
    if (!watcher) {
        GTEST_SKIP() << "no X display";
    }
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    // Fails when the server has no Xkb.
    ASSERT_TRUE(XkbQueryExtension(watcher.get(), &opcode, &eventBase, &errorBase, &major, &minor));
    XkbSelectEvents(watcher.get(), XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // Sends the bell selection to the server before the backend makes any window, so a bell cannot
    // ring unseen.
    XSync(watcher.get(), False);

    SdlBackend backend;
    TopLevelSurface content(Size{40, 30}, 0);
    showSmallWindow(backend, content, "bell");
    // No ring yet, so a ring after beep is the beep's own.
    EXPECT_FALSE(bellRang(watcher.get(), eventBase)) << "a bell before any beep";

    backend.beep(0);
    EXPECT_TRUE(bellRang(watcher.get(), eventBase));
    backend.destroyWindow(1);
}

} // namespace
} // namespace platform::sdl
