// The about box and every page as they are shown: each text fits its control and each
// button's caption its button. With MERO_ABOUT_SNAPSHOTS set to a folder, each window's
// picture is written there as NAME.png to be looked at.
#include "AboutHarness.h"
#include "about/AboutBox.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/PngWriter.h"
#include "platform/drawing/TextFormat.h"
#include "platform/drawing/TextLayout.h"

#include <cstdlib>

namespace mero {
namespace {

// Room a caption leaves on either side inside a push button's bevel.
constexpr int ButtonMargin = 4;

void expectTextsFit(platform::Dialog& dialog) {
    const platform::Font& font = platform::Font::system();
    const int lineHeight = font.metrics().tmHeight;
    for (platform::Window* control : dialog.children()) {
        const platform::Rect place = control->clientRect();
        const std::string& className = control->className();
        const std::string where = dialog.templateName() + " control " +
                                  std::to_string(control->id()) + " \"" + control->text() + "\"";
        if (className == "STATIC" &&
            (control->style() & platform::SS_KIND_MASK) != platform::SS_ICON) {
            const auto lines = platform::layoutText(
                font, control->text(), platform::DT_WORDBREAK | platform::DT_EXPANDTABS,
                place.width());
            EXPECT_LE(static_cast<int>(lines.size()) * lineHeight, place.height()) << where;
            for (const platform::TextLine& line : lines) {
                EXPECT_LE(line.width, place.width()) << where;
            }
        } else if (className == "BUTTON") {
            const auto lines =
                platform::layoutText(font, control->text(), platform::DT_SINGLELINE, 0);
            ASSERT_EQ(lines.size(), 1u) << where;
            EXPECT_LE(lines.front().width + 2 * ButtonMargin, place.width()) << where;
            EXPECT_LE(lineHeight, place.height()) << where;
        }
    }
}

TEST(AboutPagesLook, EveryTextFitsItsControlOnEveryPage) {
    testing::AboutHarness about;
    ASSERT_TRUE(about.started);
    const char* snapshots = std::getenv("MERO_ABOUT_SNAPSHOTS");
    std::vector<std::string> inspected;
    about.inspectEachDialog([&](platform::Dialog& dialog) {
        inspected.push_back(dialog.templateName());
        expectTextsFit(dialog);
        if (snapshots) {
            about.harness.writeClientPng(dialog, std::string(snapshots) + "/" +
                                                     dialog.templateName() + ".png");
        }
    });
    about.readerSteps({"204", "More about the Fish...", "What Christians believe...",
                       "I want to know more of God...", "Amen!", "Rejoice in the Lord!"});
    showAboutBox(about.main());
    EXPECT_EQ(inspected, (std::vector<std::string>{"ABOUT", "ABOUT2", "ABOUT3", "ABOUT4", "ABOUT5",
                                                   "ABOUT6"}));
}

} // namespace
} // namespace mero
