// A headless application with a help file whose contents and topics are long enough to scroll,
// and the viewer opened on it.
#pragma once

#include "DialogHarness.h"
#include "platform/help/HelpViewer.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace platform::testing {

class HelpViewerHarness : public DialogHarness {
protected:
    // A file of this process alone: the tests run side by side as separate processes.
    std::string writeHelpFile() {
        path_ = ::testing::TempDir() + "help-viewer-test-" + std::to_string(::getpid()) + ".hlp";
        std::ofstream file(path_);
        file << "# Merovantile Solitaire Help\n";
        for (int line = 0; line < 16; ++line) {
            file << "\nIntroduction, paragraph " << line << ".\n";
        }
        for (int topic = 1; topic <= 12; ++topic) {
            file << "\n# Topic " << topic << "\n\n";
            for (int line = 0; line < 24; ++line) {
                file << "Words of topic " << topic << " fill the page to make it scroll.\n";
            }
            file << "\n- an item\n  kept  line\n";
        }
        return path_;
    }

    // The viewer open at the contents of the file above, painted.
    HelpViewer& openViewer() {
        winHelp(main(), writeHelpFile(), HelpCommand::Index);
        harness.settle();
        HelpViewer* viewer = openHelpViewer();
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }

    void TearDown() override {
        winHelp(main(), "", HelpCommand::Quit);
        if (!path_.empty()) {
            std::remove(path_.c_str());
        }
    }

private:
    std::string path_;
};

} // namespace platform::testing
