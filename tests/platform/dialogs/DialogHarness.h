// A headless application with a plain main window, and a way to act inside a modal loop.
#pragma once

#include "platform/headless/Harness.h"
#include "platform/resources/ResourceScript.h"
#include "platform/windows/Dialog.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

inline std::unique_ptr<Window> plainMainWindow(std::string className = "") {
    WindowAttributes attributes;
    attributes.className = std::move(className);
    attributes.title = "Main";
    attributes.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    attributes.x = 0;
    attributes.y = 0;
    attributes.width = 640;
    attributes.height = 480;
    return std::make_unique<Window>(nullptr, attributes);
}

class DialogHarness : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start([] { return plainMainWindow(); }));
    }

    Window& main() { return *harness.mainWindow(); }

    // Runs `inside` once the modal window waits for the user (with no answer queued); a window
    // still open afterwards is ended with 2 by the scripted user.
    void whenModalWaits(std::function<void(Window& modal)> inside) {
        harness.backend().setMissingAnswerHandler(
            [inside = std::move(inside)](Window& modal, const std::string&) { inside(modal); });
    }

    // The log lines since the last call that start with prefix.
    std::vector<std::string> eventsStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& line : harness.takeEvents()) {
            if (line.rfind(prefix, 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }

    headless::Harness harness;
};

inline DialogTemplate parseDialog(const std::string& source, const std::string& name) {
    static std::vector<std::unique_ptr<ResourceScript>> kept;
    kept.push_back(std::make_unique<ResourceScript>(parseResourceScript(source)));
    const DialogTemplate* found = kept.back()->dialog(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : DialogTemplate{};
}

} // namespace platform::testing
