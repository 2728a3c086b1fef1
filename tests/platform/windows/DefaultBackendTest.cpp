// A backend that states only where its input comes from runs the layer on the defaults of
// every other call: a window is made, shown, drawn, titled, given input, timed and closed.
#include "RecordingWindow.h"
#include "platform/Backend.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>

namespace platform::testing {
namespace {

class InputOnlyBackend : public Backend {
public:
    std::deque<InputEvent> input;

    std::optional<InputEvent> pollEvent() override {
        if (input.empty()) {
            return std::nullopt;
        }
        InputEvent next = std::move(input.front());
        input.pop_front();
        return next;
    }
    // Nothing more will come: the caller's deadline has passed when this returns.
    std::optional<InputEvent> waitEvent(std::optional<std::int64_t>) override {
        return pollEvent();
    }
};

TEST(DefaultBackend, RunsAWindowFromItsFirstPaintToItsClose) {
    InputOnlyBackend backend;
    Application application("Test", backend);
    auto window = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
    RecordingWindow& w = *window;
    ASSERT_TRUE(application.initMainWindow(std::move(window)));

    w.setText("Renamed");
    w.setCapture();
    Window::releaseCapture();
    w.setCursor(Cursor::cross());
    application.messageBeep(0);
    w.moveWindow(20, 30, 200, 100, true);
    InputEvent press;
    press.type = InputType::MouseDown;
    press.window = w.handle();
    press.position = {5, 6};
    press.button = MouseButton::Left;
    backend.input.push_back(press);
    ASSERT_TRUE(application.setTimer(w, 7, 0));
    application.pumpUntilIdle();
    while (w.only("timer").empty()) {
        application.waitAndHandleOne();
    }

    EXPECT_FALSE(w.only("paint").empty());
    EXPECT_FALSE(w.only("ldown").empty());
    EXPECT_EQ(w.text(), "Renamed");
    application.postMessage(w, WM_CLOSE);
    EXPECT_EQ(application.run(), 0);
}

TEST(DefaultBackend, KeepsTheSystemsTimeAndTheProgramsPath) {
    InputOnlyBackend backend;

    const std::int64_t first = backend.nowMs();
    EXPECT_GE(first, 0);
    EXPECT_GE(backend.nowMs(), first);
    const LocalDateTime now = backend.localDateTime();
    EXPECT_GE(now.year, 2020);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
    EXPECT_EQ(std::filesystem::path(backend.moduleFileName()).filename(), "platform_windows_tests");
    EXPECT_EQ(backend.screenSize(), (Size{640, 480}));
}

} // namespace
} // namespace platform::testing
