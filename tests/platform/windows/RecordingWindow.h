// A window that writes down the messages it receives, for tests of the message machinery.
#pragma once

#include "platform/Application.h"
#include "platform/windows/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

// Each handler appends a short text entry of the form "kind details" to log. The optional
// callbacks let a test act inside a handler after the entry has been written.
class RecordingWindow : public Window {
public:
    explicit RecordingWindow(Window* parent = nullptr, WindowAttributes attributes = {})
        : Window(parent, std::move(attributes)) {}

    std::vector<std::string> log;
    std::function<void(const Message&)> onUser;
    std::function<void(int)> onTick;
    std::function<void(Point)> onLeftUp;

    void onPaint(DeviceContext&, const Rect& update) override {
        log.push_back("paint " + describe(update));
    }
    // This calls the base handler, so the class brush still erases and the base result is
    // returned.
    bool onEraseBackground(DeviceContext& dc, const Rect& rect) override {
        log.push_back("erase " + describe(rect));
        return Window::onEraseBackground(dc, rect);
    }
    void onLeftButtonDown(Point p) override { log.push_back("ldown " + describe(p)); }
    void onLeftButtonUp(Point p) override {
        // The entry is logged before the callback runs, so "lup" comes before anything the
        // callback causes.
        log.push_back("lup " + describe(p));
        if (onLeftUp) {
            onLeftUp(p);
        }
    }
    void onMouseMove(Point p) override { log.push_back("move " + describe(p)); }
    bool onMouseWheel(int notches, Point p) override {
        log.push_back("wheel " + std::to_string(notches) + " " + describe(p));
        // Reports the wheel as handled.
        return true;
    }
    void onKeyDown(int key, Modifiers m) override {
        log.push_back("key " + std::to_string(key) + (m.alt ? " alt" : "") +
                      (m.shift ? " shift" : ""));
    }
    void onChar(char32_t c) override {
        log.push_back("char " + std::to_string(static_cast<unsigned>(c)));
    }
    void onTimer(int id) override {
        // The time comes from the backend's clock, so entries read like "timer 2 at 150" in
        // virtual milliseconds.
        log.push_back("timer " + std::to_string(id) + " at " +
                      std::to_string(Application::current().backend().nowMs()));
        if (onTick) {
            onTick(id);
        }
    }
    void onCommand(int id, int notification, Window*) override {
        log.push_back("command " + std::to_string(id) + " " + std::to_string(notification));
    }
    void onSize(SizeType type, Size size) override {
        log.push_back("size " + std::to_string(static_cast<int>(type)) + " " +
                      std::to_string(size.cx) + "x" + std::to_string(size.cy));
    }
    void onMove(Point p) override { log.push_back("moveto " + describe(p)); }
    void onUserMessage(const Message& message) override {
        // The id is logged relative to WM_USER, so WM_USER + 3 appears as "user 3".
        log.push_back("user " + std::to_string(message.id - WM_USER));
        if (onUser) {
            onUser(message);
        }
    }

    static std::string describe(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string describe(const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    }

    // The entries that start with prefix, in order.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& entry : log) {
            // rfind(prefix, 0) == 0 is a prefix test, so "c" matches "char", "clicked" and
            // "command".
            if (entry.rfind(prefix, 0) == 0) {
                out.push_back(entry);
            }
        }
        return out;
    }
};

// An overlapped top-level window at a fixed place: client 200 x 100 at (104, 124) on screen.
// A visible child window at (x, y) of its parent's client area.
inline WindowAttributes visibleChildAt(int x, int y, int width, int height) {
    WindowAttributes attributes;
    attributes.style = WS_CHILD | WS_VISIBLE;
    attributes.x = x;
    attributes.y = y;
    attributes.width = width;
    attributes.height = height;
    return attributes;
}

inline WindowAttributes overlappedAt100() {
    WindowAttributes attributes;
    attributes.title = "Test";
    attributes.style = WS_OVERLAPPEDWINDOW;
    attributes.x = 100;
    attributes.y = 100;
    // Tests rely on the 200 x 100 client that this outer size gives, for example reading pixel
    // (199, 99) as the last one.
    attributes.width = 208;
    attributes.height = 128;
    return attributes;
}

} // namespace platform::testing
