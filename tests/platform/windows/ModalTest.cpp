// Modal windows: the nested loop, timers behind it, the owner taking no input, and the
// scripted user of the headless backend answering.
#include "RecordingWindow.h"
#include "platform/headless/Harness.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using headless::Harness;

// A modal popup with two "buttons": children that end the modal loop with their id.
class TestDialog : public RecordingWindow {
public:
    // The two buttons are members constructed as children of this dialog. The lambdas capture this
    // and the member button, so they never outlive what they point to.
    TestDialog(Window* owner, std::string name)
        : RecordingWindow(owner, dialogAttributes()), ok(this, button(1, "&OK", 10)),
          reset(this, button(2, "&Reset", 60)) {
        // The resource name is how the scripted answers and the "no answer" error refer to the
        // dialog, as "dialog HINT" in a later test shows.
        setResourceName(std::move(name));
        for (RecordingWindow* b : {&ok, &reset}) {
            // Releasing the left button on a child ends this dialog's modal loop with that child's
            // id: 1 for OK, 2 for Reset.
            b->onLeftUp = [this, b](Point) { Application::current().endModal(*this, b->id()); };
        }
    }

    RecordingWindow ok;
    RecordingWindow reset;

private:
    static WindowAttributes dialogAttributes() {
        WindowAttributes a;
        a.title = "Records";
        a.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        a.x = 150;
        a.y = 150;
        a.width = 200;
        a.height = 100;
        return a;
    }
    // The ampersand in the text marks a mnemonic. Answers match the text without it, as
    // AnswerByControlIdOrByButtonTextWithoutAmpersand checks.
    static WindowAttributes button(int id, std::string text, int x) {
        WindowAttributes a;
        a.className = "BUTTON";
        a.title = std::move(text);
        a.style = WS_CHILD | WS_VISIBLE;
        a.id = id;
        a.x = x;
        a.y = 40;
        a.width = 40;
        a.height = 20;
        return a;
    }
};

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs for every test and the class may stay registered between tests, so BUTTON is
        // registered only when it is absent.
        if (!findClass("BUTTON")) {
            WindowClass buttonClass;
            buttonClass.name = "BUTTON";
            registerClass(buttonClass);
        }
        auto made = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
        main = made.get();
        // The unique_ptr is moved into the harness inside the lambda. main stays a raw pointer to
        // the same window and is valid while the harness runs.
        ASSERT_TRUE(harness.start([&] { return std::move(made); }));
        harness.takeEvents();
    }

    // Creates the dialog, runs its modal loop, destroys it and returns runModal's result. A failed
    // create is recorded by EXPECT, but the test goes on.
    int runDialog(TestDialog& dialog) {
        EXPECT_TRUE(dialog.create());
        int result = harness.application().runModal(dialog);
        dialog.destroy();
        return result;
    }

    Harness harness;
    RecordingWindow* main = nullptr;
};

TEST_F(ModalTest, TimerKeepsTickingBehindAModalWindowUntilItIsAnswered) {
    harness.application().setTimer(*main, 2, 150);
    TestDialog dialog(main, "RECORDS");
    // OK is answered after 1000 ms of virtual time. The 150 ms timer therefore ticks at 150, 300,
    // 450, 600, 750 and 900, which is six ticks, before the answer ends the loop at 1000.
    harness.answer("OK", std::nullopt, 1000);

    int result = runDialog(dialog);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(main->only("timer").size(), 6u);
    EXPECT_EQ(harness.now(), 1000);
    EXPECT_EQ(harness.takeEvents().back(), "answered OK");
}

TEST_F(ModalTest, AnswerByControlIdOrByButtonTextWithoutAmpersand) {
    struct Case {
        std::string answer;
        int expected;
    };
    // "2" and "1" match the control ids. "Reset" and "ok" match the button text with the ampersand
    // removed, and "ok" against "&OK" shows that letter case does not matter.
    for (const Case& c : {Case{"2", 2}, Case{"Reset", 2}, Case{"ok", 1}, Case{"1", 1}}) {
        TestDialog dialog(main, "RECORDS");
        // Each iteration builds a fresh dialog and queues exactly one answer, which that dialog
        // consumes.
        harness.answer(c.answer);
        EXPECT_EQ(runDialog(dialog), c.expected) << "answer " << c.answer;
    }
}

TEST_F(ModalTest, OwnerTakesNoInputWhileTheModalWindowIsOpen) {
    TestDialog dialog(main, "RECORDS");
    // Each tick injects a left press on the owner while the dialog is open. None of these presses
    // may reach onLeftButtonDown.
    main->onTick = [&](int) {
        InputEvent press;
        press.type = InputType::MouseDown;
        press.button = MouseButton::Left;
        press.window = main->handle();
        press.position = {20, 20};
        harness.backend().inject(press);
    };
    harness.application().setTimer(*main, 1, 100);
    harness.answer("OK", std::nullopt, 300);

    runDialog(dialog);
    // The timer is killed so that no injected press arrives after the loop. The single real press
    // below then shows that the owner takes input again.
    harness.application().killTimer(*main, 1);

    EXPECT_TRUE(main->only("ldown").empty());
    harness.press({20, 20});
    EXPECT_EQ(main->only("ldown").size(), 1u);
}

TEST_F(ModalTest, TypedTextGoesIntoTheEditFieldBeforeTheClick) {
    if (!findClass("EDIT")) {
        WindowClass editClass;
        editClass.name = "EDIT";
        registerClass(editClass);
    }
    TestDialog dialog(main, "32514");
    WindowAttributes editAttributes;
    editAttributes.className = "EDIT";
    editAttributes.title = "Player One";
    editAttributes.style = WS_CHILD | WS_VISIBLE;
    editAttributes.id = 101;
    editAttributes.width = 100;
    editAttributes.height = 12;
    RecordingWindow edit(&dialog, editAttributes);
    // The replacement handler writes "clicked" into the edit's log, so the typed characters and
    // the click share one ordered log.
    dialog.ok.onLeftUp = [&](Point) {
        edit.log.push_back("clicked");
        Application::current().endModal(dialog, 1);
    };
    // The scripted user types "Pat" into the edit field and then clicks OK. The characters are
    // logged as the codes 80, 97 and 116.
    harness.answer("OK", "Pat");

    EXPECT_EQ(runDialog(dialog), 1);
    EXPECT_EQ(edit.text(), "") << "the proposal is replaced";
    // The prefix "c" matches both the "char" entries and "clicked", so one list checks that typing
    // comes before the click.
    EXPECT_EQ(edit.only("c"),
              (std::vector<std::string>{"char 80", "char 97", "char 116", "clicked"}));
}

TEST_F(ModalTest, ModalWindowWithoutAnswerIsReportedAndCancelled) {
    TestDialog dialog(main, "HINT");

    // With no answer queued, the loop is cancelled with result 2, and exactly one error event
    // names the dialog by its resource name.
    EXPECT_EQ(runDialog(dialog), 2);
    EXPECT_EQ(harness.takeEvents(), (std::vector<std::string>{"error: no answer for dialog HINT"}));
}

TEST_F(ModalTest, MissingAnswerHandlerMayLetTimePassAndAnswerInsideTheLoop) {
    harness.application().setTimer(*main, 1, 100);
    // The handler runs when the dialog has no answer. It lets 500 ms pass inside the loop, so the
    // 100 ms timer ticks five times (100 through 500), and then it queues Reset, so the result is
    // 2.
    harness.backend().setMissingAnswerHandler([&](Window&, const std::string& name) {
        EXPECT_EQ(name, "RECORDS");
        harness.wait(500);
        harness.answer("Reset");
    });
    TestDialog dialog(main, "RECORDS");

    EXPECT_EQ(runDialog(dialog), 2);
    EXPECT_EQ(main->only("timer").size(), 5u);
}

TEST_F(ModalTest, NestedModalWindowsTakeTheNextAnswersInTurn) {
    TestDialog outer(main, "RECORDS");
    TestDialog inner(&outer, "CONFIRM");
    int innerResult = 0;
    // Clicking Reset on the outer dialog opens the inner one inside the outer loop. The answers
    // are consumed in turn: Reset for the outer dialog, OK for the inner one, then OK for the
    // outer dialog again.
    outer.reset.onLeftUp = [&](Point) { innerResult = runDialog(inner); };
    harness.answer("Reset");
    harness.answer("OK");
    harness.answer("OK");

    EXPECT_EQ(runDialog(outer), 1);
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(harness.backend().pendingAnswers(), 0u);
}

} // namespace
} // namespace platform::testing
