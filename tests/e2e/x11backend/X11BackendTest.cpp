// The X11 backend on a virtual display of its own: what the window manager is told of each
// window, the first picture as the server holds it, and a termination signal read as a quit.
#include "platform/x11/X11Backend.h"

#include "platform/windows/TopLevelSurface.h"
#include "platform/x11/XcbHandles.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::x11 {
namespace {

// Green sits in the middle byte, so 0x008000 reads the same in the server's 0x00RRGGBB order.
constexpr Color Green = 0x008000; // the layer's 0x00BBGGRR

class X11BackendTest : public testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            GTEST_SKIP() << "no X display";
        }
        // A connection of the test's own, apart from the backend's, so properties and pixels are
        // read as another client of the server sees them.
        connection_.reset(xcb_connect(nullptr, nullptr));
        ASSERT_EQ(xcb_connection_has_error(connection_.get()), 0);
        backend_ = std::make_unique<X11Backend>(1);
    }

    // One flag makes a window both dialog-framed and popup. Content and outer are the same
    // rectangle, and every window gets a caption and a system menu.
    void open(NativeWindowId id, const char* title, NativeWindowId owner, bool dialog,
              TopLevelSurface& content, Rect place) {
        NativeWindowInfo info;
        info.title = title;
        info.caption = true;
        info.dialogFrame = dialog;
        info.popup = dialog;
        info.systemMenu = true;
        info.owner = owner;
        info.content = place;
        info.outer = place;
        info.source = &content;
        backend_->createWindow(id, info);
        backend_->showWindow(id, ShowState::Normal);
    }

    // The test's own view of the server: a top-level window by its title.
    xcb_window_t windowTitled(const std::string& title) {
        xcb_connection_t* c = connection_.get();
        // Searches only the first screen's root and only its direct children, giving XCB_NONE when
        // no child has the title.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const auto name = property(children[i], XCB_ATOM_WM_NAME);
            // The whole WM_NAME must equal the title, byte for byte.
            if (std::string(name.begin(), name.end()) == title) {
                return children[i];
            }
        }
        return XCB_NONE;
    }

    std::vector<std::uint8_t> property(xcb_window_t window, xcb_atom_t name) {
        xcb_connection_t* c = connection_.get();
        // Asks for up to 1 << 16 four-byte units from offset 0, of any type. An empty vector when
        // the server gives no reply.
        const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
            nullptr));
        if (!reply) {
            return {};
        }
        const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
        return {bytes, bytes + xcb_get_property_value_length(reply.get())};
    }

    std::vector<std::uint32_t> words(xcb_window_t window, const char* name) {
        xcb_connection_t* c = connection_.get();
        const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        const auto bytes = property(window, atom->atom);
        // Whole 32-bit words in host order. 20 bytes give 5 words, and a trailing partial word is
        // dropped. The memcpy runs only when there is something to copy.
        std::vector<std::uint32_t> values(bytes.size() / 4);
        if (!values.empty()) {
            std::memcpy(values.data(), bytes.data(), values.size() * 4);
        }
        return values;
    }

    xcb_atom_t atom(const char* name) {
        xcb_connection_t* c = connection_.get();
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply->atom;
    }

    // The server's pixel, as 0x00RRGGBB.
    std::uint32_t pixelAt(xcb_window_t window, int x, int y) {
        xcb_connection_t* c = connection_.get();
        const XcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), 1, 1, ~0u),
            nullptr));
        if (!image) {
            ADD_FAILURE() << "cannot read the window at " << x << "," << y;
            return 0;
        }
        std::uint32_t pixel = 0;
        // Reads four bytes as a host-order word and keeps the low 24 bits, which takes a 32-bit
        // pixel layout for granted.
        std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
        return pixel & 0xFFFFFF;
    }

    // Lets the backend handle what the server sent, for up to `ms`.
    void settle(int ms) {
        const std::int64_t until = backend_->nowMs() + ms;
        // waitEvent yields events until the deadline, so the loop lets the backend handle
        // everything that arrives in that time.
        while (backend_->waitEvent(until)) {
        }
    }

    XcbConnectionPtr connection_;
    std::unique_ptr<X11Backend> backend_;
};

TEST_F(X11BackendTest, TheWindowManagerLearnsWhatKindOfWindowEachIs) {
    TopLevelSurface table(Size{100, 80}, 0);
    TopLevelSurface dialog(Size{60, 40}, 0);
    open(1, "Table", 0, false, table, Rect{10, 10, 110, 90});
    // Window 2 is owned by window 1, so its WM_TRANSIENT_FOR must name the table's server window.
    open(2, "A dialog", 1, true, dialog, Rect{30, 30, 90, 70});
    settle(100);
    const xcb_window_t tableWindow = windowTitled("Table");
    const xcb_window_t dialogWindow = windowTitled("A dialog");
    ASSERT_NE(tableWindow, XCB_NONE);
    ASSERT_NE(dialogWindow, XCB_NONE);
    EXPECT_EQ(words(dialogWindow, "WM_TRANSIENT_FOR"), std::vector<std::uint32_t>{tableWindow});
    EXPECT_TRUE(words(tableWindow, "WM_TRANSIENT_FOR").empty());
    EXPECT_EQ(words(dialogWindow, "_NET_WM_WINDOW_TYPE"),
              std::vector<std::uint32_t>{atom("_NET_WM_WINDOW_TYPE_DIALOG")});
    const auto motif = words(dialogWindow, "_MOTIF_WM_HINTS");
    // Motif hints are five words: flags, functions, decorations, input mode and status.
    ASSERT_EQ(motif.size(), 5u);
    // In the functions word 4 is move and 32 is close, so 36 allows only those two.
    EXPECT_EQ(motif[1], 4u | 32u) << "a dialog moves and closes, nothing more";
    EXPECT_EQ(words(dialogWindow, "WM_PROTOCOLS"),
              std::vector<std::uint32_t>{atom("WM_DELETE_WINDOW")});
    const auto icon = words(tableWindow, "_NET_WM_ICON");
    ASSERT_GE(icon.size(), 2u);
    // _NET_WM_ICON is a width, a height, then one word per pixel; a 16 x 16 icon makes 2 + 256 =
    // 258 words.
    EXPECT_EQ(icon.size(), 2 + std::size_t{icon[0]} * icon[1]);
}

TEST_F(X11BackendTest, AShownWindowGetsItsFirstPictureOnceTheLayerIsIdle) {
    TopLevelSurface content(Size{100, 80}, 0);
    content.client().fill(Green);
    open(1, "Picture", 0, false, content, Rect{0, 0, 100, 80});
    // The first picture comes only once the layer is idle, so the backend gets 200 ms to handle
    // the map and draw.
    settle(200);
    const xcb_window_t window = windowTitled("Picture");
    ASSERT_NE(window, XCB_NONE);
    // Opposite corners of the 100 x 80 content, both expected green.
    EXPECT_EQ(pixelAt(window, 0, 0), 0x008000u);
    EXPECT_EQ(pixelAt(window, 99, 79), 0x008000u);
}

TEST_F(X11BackendTest, ATerminationSignalIsAQuit) {
    // The backend made in SetUp has to catch this signal, because the default action would end the
    // test process.
    std::raise(SIGTERM);
    std::optional<InputEvent> event;
    // Up to ten waits of 100 ms each, about one second, for the quit to come through.
    for (int i = 0; i < 10 && !event; ++i) {
        event = backend_->waitEvent(backend_->nowMs() + 100);
    }
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, InputType::Quit);
}

} // namespace
} // namespace platform::x11
