// What the X11 window tests share: SDL on the X11 driver alone for each test, and the
// server's pixels read back once everything sent has arrived.
#pragma once

// clang-format off
// GoogleTest comes before Xlib, whose macro None would clash with one of its names.
#include <gtest/gtest.h>
// clang-format on

// The layer's names come before Xlib's macros too (its MouseButton has a None).
#include "platform/Backend.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Geometry.h"
#include "platform/sdl/X11Access.h"
#include "platform/windows/TopLevelSurface.h"

#include <X11/Xutil.h>
#include <memory>

namespace platform::sdl {

class X11DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Only X11 is under test: no other video driver may stand in for a lost display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_getenv("DISPLAY") == nullptr || SDL_Init(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no X display";
        }
        initialised_ = true;
    }
    void TearDown() override {
        closeWindows();
        if (initialised_) {
            SDL_Quit();
        }
    }
    // The test's windows, which must go before SDL does.
    virtual void closeWindows() = 0;

private:
    bool initialised_ = false;
};

struct XImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using XImagePtr = std::unique_ptr<XImage, XImageDeleter>;

// The server's copy of an area of the window (its pixels), null when it cannot be read.
inline XImagePtr serverImage(const X11Handles& x11, const Rect& area) {
    XSync(x11.display, False);
    return XImagePtr(XGetImage(x11.display, x11.window, area.left, area.top,
                               static_cast<unsigned>(area.width()),
                               static_cast<unsigned>(area.height()), AllPlanes, ZPixmap));
}

// A pixel of a server image in the layer's colour order (24-bit true colour).
inline Color layerColorAt(XImage& image, int x, int y) {
    const unsigned long value = XGetPixel(&image, x, y);
    return static_cast<Color>(((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16));
}

// One pixel of the window as the server has it; a failure when it cannot be read.
inline Color serverPixel(const X11Handles& x11, int x, int y) {
    const XImagePtr image = serverImage(x11, Rect{x, y, x + 1, y + 1});
    if (!image) {
        ADD_FAILURE() << "cannot read the window at " << x << "," << y;
        return 0;
    }
    return layerColorAt(*image, 0, 0);
}

// Window 1 of the backend: small, captioned and shown, as the backend tests that need a live
// window start. The content must outlive the window.
inline void showSmallWindow(Backend& backend, TopLevelSurface& content, const char* title) {
    NativeWindowInfo info;
    info.title = title;
    info.caption = true;
    info.content = Rect{10, 10, 50, 40};
    info.outer = info.content;
    info.source = &content;
    backend.createWindow(1, info);
    backend.showWindow(1, ShowState::Normal);
}

} // namespace platform::sdl
