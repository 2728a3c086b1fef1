// The least a program can do to show a window-sized picture on an X display: connect, map a
// window, fill fresh memory with one colour and send it to the server. bench/run starts it
// after each start of the game, at the game's window size, and states the game's figures as
// multiples of this one's: both meet the machine in the same state, so the ratios hold on a
// busy machine as on a quiet one. On some machines the first write to fresh memory costs far
// more than the write itself, and no program can show a picture without that write.
//
// Usage: reference-first-picture WIDTH HEIGHT; prints, once the server has the picture, the
// time (microseconds since the epoch), the process's CPU time since it started and the CPU
// time of the fill and the sending alone (microseconds), as the game's MERO_BENCH lines do.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/mman.h>
#include <xcb/xcb.h>

namespace {

std::int64_t microseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

std::int64_t cpuMicroseconds() {
    return microseconds(CLOCK_PROCESS_CPUTIME_ID);
}

struct FreeMemory {
    void operator()(std::uint32_t* memory) const { std::free(memory); }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: reference-first-picture WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::clamp(std::atoi(argv[1]), 1, 8192);
    const int height = std::clamp(std::atoi(argv[2]), 1, 8192);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, screen->root_depth, window, screen->root, 0, 0,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(connection, window);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    xcb_flush(connection);

    // The picture's own part is counted from here: the connection and the window cost every
    // program the same.
    const std::int64_t before = cpuMicroseconds();
    constexpr std::size_t LargePage = std::size_t{2} << 20;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    const std::size_t bytes = (pixels * 4 + LargePage - 1) / LargePage * LargePage;
    std::unique_ptr<std::uint32_t, FreeMemory> picture(
        static_cast<std::uint32_t*>(std::aligned_alloc(LargePage, bytes)));
    if (!picture) {
        return 1;
    }
    madvise(picture.get(), bytes, MADV_HUGEPAGE);
    std::fill_n(picture.get(), pixels, 0x008000u);
    // In bands of whole rows of about 64 KiB, as a request must stay small.
    const int rows = std::max(1, 65536 / (width * 4));
    for (int top = 0; top < height; top += rows) {
        const int bandRows = std::min(rows, height - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(bandRows), 0,
                      static_cast<std::int16_t>(top), 0, screen->root_depth,
                      static_cast<std::uint32_t>(width * bandRows * 4),
                      reinterpret_cast<const std::uint8_t*>(picture.get() +
                                                            static_cast<std::size_t>(top) * width));
    }
    // A round trip: the server has taken every band once it answers.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const std::int64_t after = cpuMicroseconds();
    std::printf("%lld %lld %lld\n", static_cast<long long>(microseconds(CLOCK_REALTIME)),
                static_cast<long long>(after), static_cast<long long>(after - before));
    xcb_disconnect(connection);
    return 0;
}
