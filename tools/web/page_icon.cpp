// merovantile-pageicon SIZE OUTPUT: the program's own icon ("MERO") at SIZE x SIZE pixels as
// straight RGBA bytes, rows from the top, for the page's web app icons. Built for node with
// the page, so the page's icons are drawn from the same icon and by the same rule as the
// desktop's; the page's build packs the bytes into PNG files.
#include "IconPixels.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: merovantile-pageicon SIZE OUTPUT\n", stderr);
        return 2;
    }
    const auto size = mero::iconpng::iconSizeOf(argv[1]);
    if (!size) {
        std::fprintf(stderr, "merovantile-pageicon: bad size '%s' (1 ... 1024)\n", argv[1]);
        return 2;
    }
    try {
        const auto pixels = mero::iconpng::iconPixels(platform::loadIcon("MERO"), *size);
        std::ofstream file(argv[2], std::ios::binary);
        file.write(reinterpret_cast<const char*>(pixels.data()),
                   static_cast<std::streamsize>(pixels.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "merovantile-pageicon: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "merovantile-pageicon: %s\n", error.what());
        return 1;
    }
    return 0;
}
