// The least a program can do to keep a clock on an X display: wake once a second and put a
// time-text-sized area. bench/run measures it beside the game, as the floor of this machine.
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, screen->root_depth, window, screen->root, 0, 0, 200, 40, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(connection, window);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    xcb_flush(connection);
    constexpr int Width = 102;
    constexpr int Height = 16;
    std::vector<std::uint32_t> pixels(Width * Height);
    for (std::uint32_t tick = 0;; ++tick) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        pixels.assign(pixels.size(), tick * 0x010101);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, Width, Height, 0, 0, 0,
                      screen->root_depth, static_cast<std::uint32_t>(pixels.size() * 4),
                      reinterpret_cast<const std::uint8_t*>(pixels.data()));
        xcb_flush(connection);
    }
}
