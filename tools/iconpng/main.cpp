// merovantile-iconpng SIZE OUTPUT.png: writes the program's own icon ("MERO") at SIZE x SIZE
// pixels, for the desktop's hicolor icon theme.
#include "IconPixels.h"

#include <cstdio>
#include <exception>
#include <png.h>

// Returns 2 for a wrong argument count or a bad size, and 1 when the icon cannot be loaded or the
// PNG cannot be written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: merovantile-iconpng SIZE OUTPUT.png\n", stderr);
        return 2;
    }
    const auto size = mero::iconpng::iconSizeOf(argv[1]);
    if (!size) {
        std::fprintf(stderr, "merovantile-iconpng: bad size '%s' (1 ... 1024)\n", argv[1]);
        return 2;
    }
    try {
        const auto pixels = mero::iconpng::iconPixels(platform::loadIcon("MERO"), *size);
        // The simplified libpng API needs the struct zeroed, with only the version, size and
        // format set before writing.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(*size);
        image.height = static_cast<png_uint_32>(*size);
        image.format = PNG_FORMAT_RGBA;
        // A row stride of 0 means tightly packed rows of width*4 bytes, which is the layout
        // iconPixels returns. On failure the call returns 0 and fills image.message.
        if (png_image_write_to_file(&image, argv[2], 0, pixels.data(), 0, nullptr) == 0) {
            std::fprintf(stderr, "merovantile-iconpng: cannot write %s: %s\n", argv[2],
                         image.message);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "merovantile-iconpng: %s\n", error.what());
        return 1;
    }
    return 0;
}
