// The viewer opened and closed through winHelp; its pages, the button bar, links by mouse and
// keyboard, Escape, and the program's own help file.
#include "platform/help/HelpViewer.h"

#include "HelpViewerHarness.h"
#include "Pictures.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/help/HelpSearchDialog.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/PushButton.h"

#include <algorithm>
#include <cstdlib>

namespace platform::testing {
namespace {

class HelpViewerTest : public HelpViewerHarness {
protected:
    // A left press and release at the same client point of the viewer.
    void click(HelpViewer& viewer, Point p) {
        harness.mouseAt(viewer, InputType::MouseDown, MouseButton::Left, p);
        harness.mouseAt(viewer, InputType::MouseUp, MouseButton::Left, p);
    }

    // The button's window rectangle goes through screenToClient, so it is taken as screen
    // coordinates, and its centre is clicked.
    void clickButton(HelpViewer& viewer, int id) {
        const Rect place = viewer.button(id).windowRect();
        const Point centre = viewer.screenToClient(
            Point{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
        click(viewer, centre);
    }

    // Maps a link's place in links to its line; at() throws if either index is out of range.
    static const HelpLine& link(const HelpViewer& viewer, int index) {
        return viewer.page().lines.at(
            static_cast<std::size_t>(viewer.page().links.at(static_cast<std::size_t>(index))));
    }

    // The first line of a laid-out page is its title.
    static std::string pageTitle(const HelpViewer& viewer) {
        return viewer.page().lines.front().text;
    }

    // The program's help file is found under MERO_SOURCE_DIR. When that is unset, the EXPECT fails
    // and the current directory is tried, so the call still runs.
    HelpViewer& openProgramsHelp() {
        const char* root = std::getenv("MERO_SOURCE_DIR");
        EXPECT_NE(root, nullptr);
        winHelp(main(), std::string(root ? root : ".") + "/resources/help/MEROPAT.HLP",
                HelpCommand::Index);
        harness.settle();
        return *openHelpViewer();
    }
};

TEST_F(HelpViewerTest, IndexOpensTheContentsAndQuitClosesIt) {
    // Clearing earlier events leaves only the two help requests for the check at the end.
    harness.takeEvents();
    winHelp(main(), writeHelpFile(), HelpCommand::Index);
    harness.settle();
    HelpViewer* viewer = openHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->text(), "Merovantile Solitaire Help");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), HelpContentsPage);
    EXPECT_EQ(viewer->scrollPosition(), 0);
    int links = 0;
    for (const HelpLine& line : viewer->page().lines) {
        links += line.style == HelpLineStyle::TopicLink ? 1 : 0;
    }
    // The harness file has twelve topics, so the contents show twelve link lines, and links
    // indexes each of them.
    EXPECT_EQ(links, 12);
    EXPECT_EQ(viewer->page().links.size(), 12u);
    EXPECT_TRUE(viewer->button(HelpContentsButton).isEnabled());
    EXPECT_FALSE(viewer->button(HelpBackButton).isEnabled()) << "nowhere to go back to yet";
    EXPECT_FALSE(viewer->button(HelpBrowseBackButton).isEnabled());
    EXPECT_TRUE(viewer->button(HelpBrowseNextButton).isEnabled());
    keepPicture(harness, *viewer, "help-viewer");
    winHelp(main(), "", HelpCommand::Quit);
    EXPECT_EQ(openHelpViewer(), nullptr);
    EXPECT_EQ(harness.takeEvents(), (std::vector<std::string>{"help index", "help quit"}));
}

TEST_F(HelpViewerTest, KeysAndScrollBarScrollWithinThePage) {
    HelpViewer& viewer = openViewer();
    // Down moves one line, End goes to the maximum, and Down there stays clamped. The arrows sit
    // at the bottom of the scroll bar column and just under the button bar. Pressing the track
    // near the bottom moves more than two lines, checked before the release.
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
    click(viewer, downArrow);
    EXPECT_EQ(viewer.scrollPosition(), HelpLineHeight);
    const Point upArrow{client.right - HelpScrollBarWidth / 2, HelpButtonBarHeight + 4};
    click(viewer, upArrow);
    EXPECT_EQ(viewer.scrollPosition(), 0);
    const Point track{client.right - HelpScrollBarWidth / 2, client.bottom - 40};
    harness.mouseAt(viewer, InputType::MouseDown, MouseButton::Left, track);
    EXPECT_GT(viewer.scrollPosition(), 2 * HelpLineHeight);
    harness.mouseAt(viewer, InputType::MouseUp, MouseButton::Left, track);
    keepPicture(harness, viewer, "help-viewer-scrolled");
}

TEST_F(HelpViewerTest, ContentsToATopicAndBackReturnsWhereItWas) {
    HelpViewer& viewer = openViewer();
    const HelpLine& third = link(viewer, 2);
    // The third link is placed two lines below the top of the view, unless the page cannot scroll
    // that far.
    const int scrolled = std::min(third.y - 2 * HelpLineHeight, viewer.maximumScroll());
    viewer.scrollTo(scrolled);
    harness.settle();
    ASSERT_EQ(viewer.scrollPosition(), scrolled);
    const Rect area = viewer.textArea();
    // Page coordinates become client ones by adding the text area's corner and subtracting the
    // scroll; the +2 and +4 put the click inside the link text.
    click(viewer, Point{area.left + third.x + 2, area.top + third.y - viewer.scrollPosition() + 4});
    // Link 2 leads to topic 2, titled "Topic 3" because the file numbers its topics from 1.
    EXPECT_EQ(viewer.currentPage(), 2);
    EXPECT_EQ(pageTitle(viewer), "Topic 3");
    EXPECT_EQ(viewer.scrollPosition(), 0);
    EXPECT_TRUE(viewer.button(HelpBackButton).isEnabled());

    clickButton(viewer, HelpBackButton);
    EXPECT_EQ(viewer.currentPage(), HelpContentsPage);
    EXPECT_EQ(viewer.scrollPosition(), scrolled);
    EXPECT_FALSE(viewer.button(HelpBackButton).isEnabled());
    EXPECT_EQ(Window::focus(), &viewer) << "the keyboard stays with the page";

    // Browse Next from the contents goes to topic 0, Contents then returns to the contents, and
    // Back returns to topic 0, so Contents is part of the history as well.
    clickButton(viewer, HelpBrowseNextButton);
    clickButton(viewer, HelpContentsButton);
    EXPECT_EQ(viewer.currentPage(), HelpContentsPage);
    clickButton(viewer, HelpBackButton);
    EXPECT_EQ(viewer.currentPage(), 0) << "Back undoes Contents too";
}

TEST_F(HelpViewerTest, BrowseButtonsStepThroughTheTopicsInOrder) {
    HelpViewer& viewer = openViewer();
    const int last = static_cast<int>(viewer.document().topics.size()) - 1;
    // Browse Next from the contents opens topic 0, and each further click moves one topic, so
    // `last` more clicks reach the last topic.
    clickButton(viewer, HelpBrowseNextButton);
    EXPECT_EQ(viewer.currentPage(), 0);
    EXPECT_TRUE(viewer.button(HelpBrowseBackButton).isEnabled());
    for (int topic = 1; topic <= last; ++topic) {
        clickButton(viewer, HelpBrowseNextButton);
    }
    EXPECT_EQ(viewer.currentPage(), last);
    EXPECT_FALSE(viewer.button(HelpBrowseNextButton).isEnabled());
    clickButton(viewer, HelpBrowseNextButton);
    EXPECT_EQ(viewer.currentPage(), last) << "a greyed button does nothing";
    keepPicture(harness, viewer, "help-viewer-last-topic");

    clickButton(viewer, HelpBrowseBackButton);
    EXPECT_EQ(viewer.currentPage(), last - 1);
    // The typed characters "<" and ">" browse back and forward, as the buttons do.
    harness.type("<");
    EXPECT_EQ(viewer.currentPage(), last - 2);
    harness.type(">");
    EXPECT_EQ(viewer.currentPage(), last - 1);
    viewer.showPage(0);
    clickButton(viewer, HelpBrowseBackButton);
    EXPECT_EQ(viewer.currentPage(), HelpContentsPage) << "the contents come before the first";
    EXPECT_FALSE(viewer.button(HelpBrowseBackButton).isEnabled());
}

TEST_F(HelpViewerTest, TabReachesLinksWithAFocusRectangleAndEnterFollowsThem) {
    HelpViewer& viewer = openViewer();
    const Bitmap unfocused = harness.clientPicture(viewer);
    ASSERT_EQ(viewer.focusedLink(), -1);

    harness.key("Tab");
    EXPECT_EQ(viewer.focusedLink(), 0);
    const HelpLine& first = link(viewer, 0);
    EXPECT_GE(first.y - viewer.scrollPosition(), 0) << "scrolled into view";
    EXPECT_LE(first.y + HelpLineHeight - viewer.scrollPosition(), viewer.textArea().height());
    const Bitmap focused = harness.clientPicture(viewer);
    // The dotted rectangle: every other pixel along its top edge, just left of the link text.
    const Rect area = viewer.textArea();
    const int top = area.top + first.y - viewer.scrollPosition();
    const int left = area.left + first.x - 2;
    int dots = 0;
    // The focus rectangle is dotted, so eight pixels along its top edge from just left of the link
    // text differ from the unfocused picture at every other pixel: four.
    for (int x = left; x < left + 8; ++x) {
        dots += focused.pixel(x, top) != unfocused.pixel(x, top) ? 1 : 0;
    }
    EXPECT_EQ(dots, 4);
    keepPicture(harness, viewer, "help-viewer-link-focus");

    harness.key("Shift+Tab");
    // Shift+Tab from the first link wraps to the last of the twelve, index 11. Two Tabs then go 11
    // to 0 to 1.
    EXPECT_EQ(viewer.focusedLink(), 11) << "back round to the last link";
    EXPECT_GT(viewer.scrollPosition(), 0) << "the last link is below the first screen";
    harness.key("Tab");
    harness.key("Tab");
    EXPECT_EQ(viewer.focusedLink(), 1);
    harness.key("Enter");
    // Enter opens the focused link's topic and clears the focus; Backspace then acts as Back.
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_EQ(viewer.focusedLink(), -1);
    harness.key("Backspace");
    EXPECT_EQ(viewer.currentPage(), HelpContentsPage);
    harness.key("Enter");
    EXPECT_EQ(viewer.currentPage(), HelpContentsPage) << "Enter with no link chosen";
}

TEST_F(HelpViewerTest, EscapeClosesAndTheOwnerGetsTheKeyboard) {
    HelpViewer& viewer = openViewer();
    ASSERT_EQ(Window::focus(), &viewer);
    harness.takeEvents();
    // Escape closes the viewer itself. Unlike the Quit command, it logs no event, and the keyboard
    // returns to the main window.
    harness.key("Escape");
    EXPECT_EQ(openHelpViewer(), nullptr);
    EXPECT_EQ(Window::focus(), &main());
    EXPECT_TRUE(harness.takeEvents().empty()) << "the program did not ask it to quit";

    winHelp(main(), writeHelpFile(), HelpCommand::Index);
    harness.settle();
    ASSERT_NE(openHelpViewer(), nullptr) << "F1 opens it again";
    EXPECT_EQ(openHelpViewer()->currentPage(), HelpContentsPage);
}

TEST_F(HelpViewerTest, SearchForUndoListsTheUndoTopicAndGoToOpensIt) {
    HelpViewer& viewer = openProgramsHelp();
    std::vector<std::string> listed;
    std::string captured;
    // In the search window, the first Enter runs the search for "undo", the list entry "Undo" is
    // selected, and the second Enter opens it. The callback is set before the Search click that
    // opens the window.
    whenModalWaits([&](Window& modal) {
        captured = modal.text();
        harness.type("undo");
        harness.key("Enter");
        auto& list = dynamic_cast<ListBox&>(*modal.childById(HelpSearchListId));
        listed = list.items();
        auto undo = std::find(listed.begin(), listed.end(), "Undo");
        ASSERT_NE(undo, listed.end());
        list.select(static_cast<int>(undo - listed.begin()));
        keepPicture(harness, modal, "help-search");
        harness.key("Enter");
    });
    clickButton(viewer, HelpSearchButton);
    EXPECT_EQ(captured, "Search");
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Undo"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "The Hint Window"), listed.end());
    EXPECT_EQ(pageTitle(viewer), "Undo");
    EXPECT_EQ(Window::focus(), &viewer);
    // Back returns to the contents, so the jump from Search is kept in the history.
    clickButton(viewer, HelpBackButton);
    EXPECT_EQ(viewer.currentPage(), HelpContentsPage);
}

TEST_F(HelpViewerTest, SearchWithNoTopicSaysSoCancelStaysOnThePageAndTheWordIsKept) {
    HelpViewer& viewer = openViewer();
    viewer.showPage(4);
    std::string prompt;
    bool goToEnabled = true;
    whenModalWaits([&](Window& modal) {
        harness.type("zebra");
        harness.key("Enter");
        prompt = modal.childById(HelpSearchPromptId)->text();
        goToEnabled = modal.childById(HelpSearchGoToId)->isEnabled();
        harness.key("Escape");
    });
    // The "S" key opens the search window, as the Search button does.
    harness.key("S");
    EXPECT_EQ(prompt, "No topic holds that word.");
    EXPECT_FALSE(goToEnabled);
    EXPECT_EQ(viewer.currentPage(), 4);
    EXPECT_NE(openHelpViewer(), nullptr) << "Escape closed the search, not the viewer";

    std::string offered;
    whenModalWaits([&](Window& modal) {
        offered = modal.childById(HelpSearchWordId)->text();
        harness.key("Escape");
    });
    // The word from the first search is expected in the word field when the search window opens
    // again.
    harness.key("S");
    EXPECT_EQ(offered, "zebra") << "the last word searched is offered again";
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
    // The error page names the path, and Search and Browse Next are greyed because there are no
    // topics.
    EXPECT_NE(all.find("Cannot find the help file /nonexistent/MEROPAT.HLP"), std::string::npos)
        << all;
    EXPECT_FALSE(viewer->button(HelpSearchButton).isEnabled());
    EXPECT_FALSE(viewer->button(HelpBrowseNextButton).isEnabled());
}

TEST_F(HelpViewerTest, ProgramsHelpFileReadsCleanlyWithItsSequencesInColumns) {
    HelpViewer& viewer = openProgramsHelp();
    EXPECT_GE(viewer.document().topics.size(), 15u);
    for (const HelpTopic& topic : viewer.document().topics) {
        for (const HelpBlock& block : topic.blocks) {
            // A link block whose topic is negative names a heading that no topic has, so every
            // link in the program's file must resolve.
            EXPECT_TRUE(block.kind != HelpBlockKind::TopicLink || block.topic >= 0)
                << topic.title << " links to a topic that is not there: " << block.text;
        }
    }
    keepPicture(harness, viewer, "help-viewer-program");
    // Tab and Enter follow the first contents link, and ">" browses one topic on, to the sequences
    // page.
    harness.key("Tab");
    harness.key("Enter");
    harness.type(">");
    ASSERT_EQ(pageTitle(viewer), "The Four Counting Sequences");
    // Every row ends with its King, all four in one column.
    std::vector<int> kings;
    for (const HelpLine& line : viewer.page().lines) {
        // The sequence tables are laid out as proportional body text, never as kept lines, and the
        // four "K" cells must share one x.
        EXPECT_NE(line.style, HelpLineStyle::Preformatted) << line.text;
        if (line.text == "K") {
            kings.push_back(line.x);
        }
    }
    ASSERT_EQ(kings.size(), 4u);
    EXPECT_EQ(std::count(kings.begin(), kings.end(), kings.front()), 4);
    keepPicture(harness, viewer, "help-viewer-program-sequences");
}

} // namespace
} // namespace platform::testing
