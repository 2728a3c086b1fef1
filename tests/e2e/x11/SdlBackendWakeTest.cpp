// The desktop backend on X11 does not sleep on events it has read already: an event that a
// call made while handling others brought into Xlib's queue is delivered at once.
#include "X11TestDisplay.h"
#include "platform/sdl/SdlBackend.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>

namespace platform::sdl {
namespace {

TEST(SdlBackendWake, AnEventAlreadyInXlibsQueueEndsTheWaitAtOnce) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("MERO_SCALE", "1", 1);
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no X display";
    }
    // Under a heavily loaded machine the fresh server may not take the connection yet; the
    // other tests of this display skip then, and so does this one.
    std::unique_ptr<SdlBackend> made;
    try {
        made = std::make_unique<SdlBackend>();
    } catch (const std::exception& error) {
        GTEST_SKIP() << "no X display: " << error.what();
    }
    SdlBackend& backend = *made;
    TopLevelSurface content(Size{40, 30}, 0);
    showSmallWindow(backend, content, "wake");
    const auto settleUntil = backend.nowMs() + 300;
    while (backend.waitEvent(settleUntil)) {
    }

    // The desktop asks the window to close, and the answer to a round trip of ours reads
    // that request into Xlib's queue, where no wait on the socket would see it.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    const auto x11 = x11HandlesOf(window);
    ASSERT_TRUE(x11);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = x11->window;
    close.xclient.message_type = XInternAtom(x11->display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] =
        static_cast<long>(XInternAtom(x11->display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(x11->display, x11->window, False, NoEventMask, &close);
    XSync(x11->display, False);
    ASSERT_GT(XEventsQueued(x11->display, QueuedAlready), 0);

    const auto started = std::chrono::steady_clock::now();
    const auto event = backend.waitEvent(backend.nowMs() + 3000);
    const auto waited = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, InputType::CloseRequest);
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    backend.destroyWindow(1);
}

} // namespace
} // namespace platform::sdl
