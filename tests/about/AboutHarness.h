// A headless application with a plain main window for the about box, and a scripted reader
// who acts on each dialog as it waits: a step names a button or control to click, or
// "Escape" for the key.
#pragma once

#include "platform/headless/Harness.h"
#include "platform/windows/Dialog.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace mero::testing {

inline std::unique_ptr<platform::Window> plainMainWindow() {
    platform::WindowAttributes attributes;
    attributes.title = "Main";
    attributes.style = platform::WS_OVERLAPPEDWINDOW | platform::WS_VISIBLE;
    attributes.x = 0;
    attributes.y = 0;
    attributes.width = 640;
    attributes.height = 480;
    return std::make_unique<platform::Window>(nullptr, attributes);
}

inline platform::headless::HarnessOptions screenOf(platform::Size screen) {
    platform::headless::HarnessOptions options;
    options.screen = screen;
    return options;
}

class AboutHarness {
public:
    explicit AboutHarness(platform::Size screen = {640, 480}) : harness(screenOf(screen)) {
        started = harness.start(plainMainWindow);
        harness.backend().setMissingAnswerHandler(
            [this](platform::Window& modal, const std::string& name) { waiting(modal, name); });
    }

    platform::Window& main() { return *harness.mainWindow(); }

    // What to do with the dialogs that wait, one after the other.
    void readerSteps(std::vector<std::string> steps) { steps_.assign(steps.begin(), steps.end()); }
    // What to do with the next dialog that waits, given the dialog; it is run before any step.
    void whenDialogWaits(std::function<void(platform::Dialog&)> action) {
        action_ = std::move(action);
    }

    // What to do with every dialog that waits, before its step.
    void inspectEachDialog(std::function<void(platform::Dialog&)> inspect) {
        inspect_ = std::move(inspect);
    }

    // The template names of the dialogs opened since the last call, in order.
    std::vector<std::string> openedDialogs() {
        std::vector<std::string> names;
        for (const std::string& line : harness.takeEvents()) {
            EXPECT_NE(line.rfind("error", 0), 0u) << line;
            if (line.rfind("dialog ", 0) == 0) {
                names.push_back(line.substr(7, line.find(' ', 7) - 7));
            }
        }
        return names;
    }

    platform::headless::Harness harness;
    bool started = false;

private:
    void waiting(platform::Window& modal, const std::string& name) {
        if (action_) {
            auto action = std::move(action_);
            action_ = nullptr;
            auto* dialog = dynamic_cast<platform::Dialog*>(&modal);
            ASSERT_NE(dialog, nullptr) << name;
            action(*dialog);
            return;
        }
        if (inspect_) {
            auto* dialog = dynamic_cast<platform::Dialog*>(&modal);
            ASSERT_NE(dialog, nullptr) << name;
            inspect_(*dialog);
        }
        if (steps_.empty()) {
            ADD_FAILURE() << "dialog " << name << " opened with nothing left to do";
            return;
        }
        std::string step = std::move(steps_.front());
        steps_.pop_front();
        if (step == "Escape") {
            harness.key("Escape");
            EXPECT_NE(harness.application().activeModal(), &modal)
                << "Escape left " << name << " open";
        } else {
            harness.answer(step);
        }
    }

    std::deque<std::string> steps_;
    std::function<void(platform::Dialog&)> action_;
    std::function<void(platform::Dialog&)> inspect_;
};

} // namespace mero::testing
