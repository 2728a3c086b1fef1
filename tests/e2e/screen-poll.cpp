// Reads one area of the X screen again and again for a while and prints how many different
// pictures it saw, in the order they came: what a player watching that area would have seen.
//
// Usage: screen-poll X Y WIDTH HEIGHT MILLISECONDS
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

std::size_t pictureHash(const XImage& image) {
    const std::string_view bytes(image.data,
                                 static_cast<std::size_t>(image.bytes_per_line) * image.height);
    return std::hash<std::string_view>{}(bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: screen-poll X Y WIDTH HEIGHT MILLISECONDS\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const auto width = static_cast<unsigned>(std::atoi(argv[3]));
    const auto height = static_cast<unsigned>(std::atoi(argv[4]));
    const auto duration = std::chrono::milliseconds(std::atoi(argv[5]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screen-poll: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const auto end = std::chrono::steady_clock::now() + duration;
    std::size_t last = 0;
    int pictures = 0;
    int reads = 0;
    while (std::chrono::steady_clock::now() < end) {
        XImage* image = XGetImage(display, root, x, y, width, height, AllPlanes, ZPixmap);
        if (image == nullptr) {
            std::fprintf(stderr, "screen-poll: the area cannot be read\n");
            return 2;
        }
        ++reads;
        const std::size_t hash = pictureHash(*image);
        XDestroyImage(image);
        if (pictures == 0 || hash != last) {
            ++pictures;
            last = hash;
        }
    }
    XCloseDisplay(display);
    std::printf("%d pictures in %d reads\n", pictures, reads);
    return 0;
}
