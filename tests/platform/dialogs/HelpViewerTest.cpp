// The help text's form, its layout, and the viewer opened and closed through winHelp.
#include "platform/HelpViewer.h"

#include "HelpViewerHarness.h"
#include "Pictures.h"

#include <cstdlib>

namespace platform::testing {
namespace {

TEST(HelpText, LinesBecomeHeadingsParagraphsItemsAndKeptLines) {
    const std::vector<HelpBlock> blocks = parseHelpText("# Title\n"
                                                        "First line\n"
                                                        "continues here.\n"
                                                        "\n"
                                                        "- one item\n"
                                                        "- two\n"
                                                        "  A  2  3   kept\n"
                                                        "# Topic\r\n"
                                                        "Last.");
    const std::vector<std::pair<HelpBlockKind, std::string>> expected{
        {HelpBlockKind::Heading, "Title"},
        {HelpBlockKind::Paragraph, "First line continues here."},
        {HelpBlockKind::ListItem, "one item"},
        {HelpBlockKind::ListItem, "two"},
        {HelpBlockKind::Preformatted, "  A  2  3   kept"},
        {HelpBlockKind::Heading, "Topic"},
        {HelpBlockKind::Paragraph, "Last."}};
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].kind, expected[i].first) << i;
        EXPECT_EQ(blocks[i].text, expected[i].second) << i;
    }
}

// Every character 10 pixels wide.
int tenEach(std::string_view text, HelpLineStyle) {
    return static_cast<int>(text.size()) * 10;
}

TEST(HelpText, ParagraphsWrapAtWordsAndContentsLinkEveryTopic) {
    const std::vector<HelpBlock> blocks = parseHelpText(
        "# Help\nintro\n# Rules\naaaa bbbb cccc dddd\n# Tips\n  keep   this   line as it is");
    const HelpPage page = layoutHelpPage(blocks, 100, tenEach);
    std::vector<std::string> links;
    std::vector<std::string> body;
    for (const HelpLine& line : page.lines) {
        if (line.style == HelpLineStyle::TopicLink) {
            links.push_back(line.text);
        } else if (line.style == HelpLineStyle::Body || line.style == HelpLineStyle::Preformatted) {
            body.push_back(line.text);
        }
    }
    EXPECT_EQ(links, (std::vector<std::string>{"Rules", "Tips"}));
    // 100 pixels hold "aaaa bbbb" (90) but not "aaaa bbbb cccc" (140); kept lines are not wrapped.
    EXPECT_EQ(body, (std::vector<std::string>{"intro", "aaaa bbbb", "cccc dddd",
                                              "  keep   this   line as it is"}));
    ASSERT_EQ(page.topicTops.size(), 2u);
    EXPECT_LT(page.topicTops[0], page.topicTops[1]);
    EXPECT_GE(page.height, page.lines.back().y + HelpLineHeight);
}

TEST(HelpText, WordLongerThanALineStandsAlone) {
    const HelpPage page = layoutHelpPage(parseHelpText("x\nabcdefghijklmnop qr"), 50, tenEach);
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_EQ(page.lines[1].text, "abcdefghijklmnop");
    EXPECT_EQ(page.lines[2].text, "qr");
}

using HelpViewerTest = HelpViewerHarness;

TEST_F(HelpViewerTest, IndexOpensTheContentsAndQuitClosesIt) {
    harness.takeEvents();
    winHelp(main(), writeHelpFile(), HelpCommand::Index);
    harness.settle();
    HelpViewer* viewer = openHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->text(), "Merovantile Solitaire Help");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->scrollPosition(), 0);
    int links = 0;
    for (const HelpLine& line : viewer->page().lines) {
        links += line.style == HelpLineStyle::TopicLink ? 1 : 0;
    }
    EXPECT_EQ(links, 12);
    keepPicture(harness, *viewer, "help-viewer");
    winHelp(main(), "", HelpCommand::Quit);
    EXPECT_EQ(openHelpViewer(), nullptr);
    EXPECT_EQ(harness.takeEvents(), (std::vector<std::string>{"help index", "help quit"}));
}

TEST_F(HelpViewerTest, KeysAndScrollBarScrollWithinThePage) {
    winHelp(main(), writeHelpFile(), HelpCommand::Index);
    harness.settle();
    HelpViewer& viewer = *openHelpViewer();
    ASSERT_GT(viewer.maximumScroll(), 0);
    harness.key("Down");
    EXPECT_EQ(viewer.scrollPosition(), HelpLineHeight);
    harness.key("End");
    EXPECT_EQ(viewer.scrollPosition(), viewer.maximumScroll());
    harness.key("Down");
    EXPECT_EQ(viewer.scrollPosition(), viewer.maximumScroll());
    harness.key("Home");
    EXPECT_EQ(viewer.scrollPosition(), 0);
    const Rect client = viewer.clientRect();
    const Point downArrow{client.right - HelpScrollBarWidth / 2, client.bottom - 4};
    harness.mouseAt(viewer, InputType::MouseDown, MouseButton::Left, downArrow);
    harness.mouseAt(viewer, InputType::MouseUp, MouseButton::Left, downArrow);
    EXPECT_EQ(viewer.scrollPosition(), HelpLineHeight);
    const Point track{client.right - HelpScrollBarWidth / 2, client.bottom - 40};
    harness.mouseAt(viewer, InputType::MouseDown, MouseButton::Left, track);
    EXPECT_GT(viewer.scrollPosition(), 2 * HelpLineHeight);
    harness.mouseAt(viewer, InputType::MouseUp, MouseButton::Left, track);
    keepPicture(harness, viewer, "help-viewer-scrolled");
}

TEST_F(HelpViewerTest, TopicLinkScrollsToItsTopic) {
    winHelp(main(), writeHelpFile(), HelpCommand::Index);
    harness.settle();
    HelpViewer& viewer = *openHelpViewer();
    const HelpLine* third = nullptr;
    for (const HelpLine& line : viewer.page().lines) {
        if (line.style == HelpLineStyle::TopicLink && line.topic == 2) {
            third = &line;
        }
    }
    ASSERT_NE(third, nullptr);
    const Rect area = viewer.textArea();
    harness.mouseAt(viewer, InputType::MouseDown, MouseButton::Left,
                    Point{area.left + third->x + 2, area.top + third->y + 4});
    EXPECT_EQ(viewer.scrollPosition(),
              std::min(viewer.page().topicTops[2], viewer.maximumScroll()));
}

TEST_F(HelpViewerTest, MissingFileShowsAClearMessage) {
    winHelp(main(), "/nonexistent/MEROPAT.HLP", HelpCommand::Index);
    harness.settle();
    HelpViewer* viewer = openHelpViewer();
    ASSERT_NE(viewer, nullptr);
    std::string all;
    for (const HelpLine& line : viewer->page().lines) {
        all += line.text + " ";
    }
    EXPECT_NE(all.find("Cannot find the help file /nonexistent/MEROPAT.HLP"), std::string::npos)
        << all;
}

TEST_F(HelpViewerTest, ProgramsHelpFileReadsCleanly) {
    const char* root = std::getenv("MERO_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    winHelp(main(), std::string(root) + "/resources/help/MEROPAT.HLP", HelpCommand::Index);
    harness.settle();
    HelpViewer* viewer = openHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_GT(viewer->maximumScroll(), 0);
    keepPicture(harness, *viewer, "help-viewer-program");
    ASSERT_TRUE(harness.key("PageDown"));
    EXPECT_GT(viewer->scrollPosition(), 0);
    harness.key("PageDown");
    keepPicture(harness, *viewer, "help-viewer-program-page3");
}

} // namespace
} // namespace platform::testing
