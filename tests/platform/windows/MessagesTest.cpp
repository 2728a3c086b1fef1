// Sending, posting and closing: the order in which handlers run.
#include "RecordingWindow.h"
#include "platform/headless/Harness.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using headless::Harness;

// The handler of user message 1 posts message 3 and then sends message 2 from inside itself. The
// log must show "user 2" before "end 1", because a sent message is handled inside sendMessage. It
// must show "user 3" only after "end 1", because a posted message waits until the running handler
// returns.
TEST(Messages, SentMessageIsHandledInsideTheSenderAndPostedOneAfterItReturns) {
    Harness harness;
    auto window = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
    RecordingWindow& w = *window;
    w.onUser = [&](const Message& message) {
        if (message.id == WM_USER + 1) {
            harness.application().postMessage(w, WM_USER + 3);
            harness.application().sendMessage(w, WM_USER + 2);
            w.log.push_back("end 1");
        }
    };
    ASSERT_TRUE(harness.start([&] { return std::move(window); }));
    // Entries logged during start-up are dropped, so only the messages of this test are checked.
    w.log.clear();

    harness.application().postMessage(w, WM_USER + 1);
    // settle drives the loop so that the posted message and the messages its handler queues are
    // all handled.
    harness.settle();

    EXPECT_EQ(w.only("user"), (std::vector<std::string>{"user 1", "user 2", "user 3"}));
    std::vector<std::string> order;
    for (const std::string& entry : w.log) {
        // Only these two entries are kept, so paints or other entries logged between them do not
        // disturb the order check.
        if (entry == "end 1" || entry == "user 3") {
            order.push_back(entry);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"end 1", "user 3"}));
}

TEST(Messages, PostedMessagesComeBeforeThePaintTheyFollow) {
    Harness harness;
    // The set-up message a window posts to itself at creation runs before its first paint.
    struct Starter : RecordingWindow {
        using RecordingWindow::RecordingWindow;
        // The message is posted during creation, before harness.start returns, so it is queued
        // ahead of the first paint.
        void onCreate() override { Application::current().postMessage(*this, WM_USER); }
    };
    auto starter = std::make_unique<Starter>(nullptr, overlappedAt100());
    Starter& s = *starter;
    ASSERT_TRUE(harness.start([&] { return std::move(starter); }));

    std::vector<std::string> firstTwo;
    for (const std::string& entry : s.log) {
        // rfind(prefix, 0) == 0 is a prefix test. The substr keeps the word before the first
        // space, so "paint 0,0,200,100" becomes "paint".
        if (entry.rfind("user", 0) == 0 || entry.rfind("paint", 0) == 0) {
            firstTwo.push_back(entry.substr(0, entry.find(' ')));
        }
    }
    // Two entries are required before indexing, so a missing entry is a clean failure and not an
    // out-of-range read.
    ASSERT_GE(firstTwo.size(), 2u);
    EXPECT_EQ(firstTwo[0], "user");
    EXPECT_EQ(firstTwo[1], "paint");
}

TEST(Messages, MessagePostedToADestroyedWindowIsDropped) {
    Harness harness;
    ASSERT_TRUE(harness.start(
        [] { return std::make_unique<RecordingWindow>(nullptr, overlappedAt100()); }));
    WindowAttributes popup = overlappedAt100();
    popup.style = WS_POPUP | WS_CAPTION;
    // The popup is owned by the main window and is created after start, so it exists next to a
    // running loop.
    RecordingWindow other(harness.mainWindow(), popup);
    ASSERT_TRUE(other.create());
    // The message is posted and then the window is destroyed before the loop runs, so it sits in
    // the queue for a window that no longer exists.
    harness.application().postMessage(other, WM_USER + 5);
    other.destroy();
    harness.settle();
    EXPECT_TRUE(other.only("user").empty());
}

class ClosingWindow : public RecordingWindow {
public:
    // The flag belongs to the test and must outlive this window, because the destructor writes
    // through the pointer.
    ClosingWindow(bool* platformWindowAliveInDestructor)
        : RecordingWindow(nullptr, overlappedAt100()), alive_(platformWindowAliveInDestructor) {}
    ~ClosingWindow() override {
        *alive_ = isCreated();
        // This kill produces the "timer kill 1" event that the test expects to be the last one
        // logged.
        Application::current().killTimer(*this, 1);
    }

private:
    bool* alive_;
};

TEST(Messages, ClosingTheMainWindowRunsItsDestructorWhileThePlatformWindowExistsAndQuits) {
    Harness harness;
    bool aliveInDestructor = false;
    ASSERT_TRUE(harness.start([&] { return std::make_unique<ClosingWindow>(&aliveInDestructor); }));
    // A timer is set on the main window so that the destructor has a timer to kill.
    harness.application().setTimer(*harness.mainWindow(), 1, 1000);

    harness.requestClose();

    EXPECT_TRUE(aliveInDestructor);
    EXPECT_TRUE(harness.mainWindowClosed());
    EXPECT_TRUE(harness.application().quitRequested());
    EXPECT_TRUE(harness.backend().nativeWindows().empty());
    // The kill is logged as a main-window event, and nothing is logged after it. This shows the
    // destructor runs while the window still counts as the main window.
    EXPECT_EQ(harness.events().back(), "timer kill 1") << "still the main window while it closes";
}

TEST(Messages, TitleAndStatusTextChangesOfTheMainWindowAreLoggedOncePerChange) {
    Harness harness;
    auto window = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
    RecordingWindow& w = *window;
    WindowAttributes statusAttributes;
    statusAttributes.className = "STATIC";
    statusAttributes.style = WS_CHILD | WS_VISIBLE;
    statusAttributes.id = 501;
    statusAttributes.width = 50;
    statusAttributes.height = 16;
    WindowClass staticClass;
    staticClass.name = "STATIC";
    // registeredHere records whether this call added STATIC. Only then is the class unregistered
    // at the end, so a registration made elsewhere stays in place.
    bool registeredHere = registerClass(staticClass);
    // The child gets id 501, and its text changes appear in the event log as "status 501 ...".
    RecordingWindow status(&w, statusAttributes);
    ASSERT_TRUE(harness.start([&] { return std::move(window); }));
    // Start-up events are drained, so the comparison below sees only the text changes.
    harness.takeEvents();

    w.setText("Merovantile");
    // Setting the same text a second time adds no event; only real changes are logged.
    w.setText("Merovantile");
    status.setText("Time: 1");
    status.setText("Time: 1");
    // Quotes inside the text are escaped with a backslash in the log, as the third expected entry
    // shows.
    status.setText("Say \"hi\"");

    EXPECT_EQ(harness.takeEvents(),
              (std::vector<std::string>{"title \"Merovantile\"", "status 501 \"Time: 1\"",
                                        "status 501 \"Say \\\"hi\\\"\""}));
    // The child is destroyed before its class may be unregistered.
    status.destroy();
    if (registeredHere) {
        unregisterClass("STATIC");
    }
}

TEST(Messages, WindowObjectMayOutliveItsApplication) {
    std::unique_ptr<RecordingWindow> survivor;
    {
        Harness harness;
        survivor = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
        // The window is created while the harness, and so the application, exists.
        ASSERT_TRUE(survivor->create());
    }
    // Once the harness has gone out of scope, the object remains but no longer has a platform
    // window. reset then destroys the object after the application is gone.
    EXPECT_FALSE(survivor->isCreated());
    survivor.reset();
}

} // namespace
} // namespace platform::testing
