// The desktop backend: one SDL2 window per top-level window, the desktop's mouse and keyboard,
// its cursors, a beep through the sound device (or the desktop's bell), and termination
// signals and the loss of the display read as a quit.
#pragma once

#include "platform/Backend.h"
#include "platform/desktop/BenchTiming.h"
#include "platform/desktop/DisplayScale.h"
#include "platform/desktop/SignalWatch.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/ToneBeeper.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay; // Xlib's display connection

namespace platform::sdl {

using desktop::SignalWatch;

class SdlBackend : public Backend {
public:
    // Opens the display; throws std::runtime_error saying why when there is none. The scale
    // follows the display's size unless MERO_SCALE (1 ... 8) is set; MERO_BENCH=1 reports the
    // first painted table (see BenchTiming.h).
    // A scale given here is taken as it is, whatever the display (for tests of the mapping).
    explicit SdlBackend(std::optional<int> fixedScale = std::nullopt);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    int scale() const { return mapping_.scale; }
    // Whether the program ended because the connection to the display was lost.
    bool lostDisplay() const { return displayLossSeen_; }

    Size screenSize() const override;
    std::int64_t nowMs() const override;
    LocalDateTime localDateTime() const override;
    std::string moduleFileName() const override;
    void createWindow(NativeWindowId id, const NativeWindowInfo& info) override;
    void destroyWindow(NativeWindowId id) override;
    void moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) override;
    void showWindow(NativeWindowId id, ShowState state) override;
    void setTitle(NativeWindowId id, const std::string& title) override;
    void present(NativeWindowId id, const Rect& changed) override;
    void activate(NativeWindowId id) override;
    void setCursor(const Cursor& cursor) override;
    void setCapture(NativeWindowId id) override;
    void beep(int type) override;
    int frameIntervalMs() const override { return frameIntervalMs_; }
    std::optional<InputEvent> waitEvent(std::optional<std::int64_t> deadlineMs) override;
    std::optional<InputEvent> pollEvent() override;
    void modalLoopStarted(Window& modal) override;
    void modalLoopEnded(Window& modal) override;
    void logEvent(const std::string&) override {}

private:
    class SdlSession; // SDL_Init / SDL_Quit
    // Null for every window once the display is lost.
    DesktopWindow* find(NativeWindowId id);
    // Lets go of every window without a word to the lost display.
    void abandonWindows();
    DesktopWindow* findBySdlId(Uint32 sdlId);
    void translate(const SDL_Event& event);
    void translateWindowEvent(const SDL_WindowEvent& event);
    void translateMouseButton(const SDL_MouseButtonEvent& event, InputType type);
    void translateMouseMotion(const SDL_MouseMotionEvent& event);
    void translateMouseWheel(const SDL_MouseWheelEvent& event);
    Point contentPointFor(DesktopWindow& window, Point windowPixel, Uint32 fromSdlWindow);
    void raiseModalOver(DesktopWindow& clicked);
    void waitForActivity(int timeoutMs);
    // Whether events wait in Xlib's or SDL's queue, read already (no system call).
    bool eventsAlreadyRead() const;
    // Whether xcb holds events Xlib has not counted yet (costs a system call).
    bool eventsReadByXcb() const;
    // Learns the window manager's frame from a window that shows one, for placing new ones.
    void learnDesktopFrame();

    std::unique_ptr<SdlSession> session_;
    ScreenMapping mapping_;
    Size displaySize_;
    std::chrono::steady_clock::time_point start_;
    std::map<NativeWindowId, std::unique_ptr<DesktopWindow>> windows_;
    std::vector<NativeWindowId> modalStack_;
    std::deque<InputEvent> pending_;
    SignalWatch signals_;
    ToneBeeper beeper_;
    SdlSurfacePtr icon_;
    std::map<std::string, SdlCursorPtr> cursors_;
    NativeWindowId capture_ = 0;
    _XDisplay* display_ = nullptr; // the X connection, when the desktop is X11
    int displayFd_ = -1;           // its socket, polled with the signal pipe
    // False once the display connection was read dry and nothing has talked to it since:
    // replies to our own requests can bring events along.
    bool displayMayHaveEvents_ = true;
    // The connection to the display was lost and the program told to end.
    bool displayLossSeen_ = false;
    desktop::BenchTiming bench_;
    int frameIntervalMs_ = 16;
};

} // namespace platform::sdl
