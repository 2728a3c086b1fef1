// The composed picture copied into desktop surfaces of several pixel formats and scales, and
// icons made into desktop pictures.
#include "platform/sdl/IconSurface.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SurfaceBlit.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

constexpr Color Red = 0x0000FF;
constexpr Color Navy = 0x800000;
constexpr Color Grey = 0xC0C0C0;

SdlSurfacePtr surfaceOf(int width, int height, Uint32 format) {
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 1, 2, 3));
    return surface;
}

// The colour at a surface pixel, as the layer writes colours.
Color colorAt(const SDL_Surface& surface, int x, int y) {
    const Uint8* at = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch +
                      x * surface.format->BytesPerPixel;
    Uint32 value = 0;
    SDL_memcpy(&value, at, surface.format->BytesPerPixel);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(value, surface.format, &r, &g, &b);
    return static_cast<Color>(r | (g << 8) | (b << 16));
}

class BlitIntoFormat : public testing::TestWithParam<Uint32> {};

TEST_P(BlitIntoFormat, KeepsEachChannelInItsPlace) {
    // Wide enough for the widened loops of the common formats, with a tail beyond them.
    constexpr int Width = 37;
    Bitmap picture(Width, 1, Grey);
    picture.setPixel(0, 0, Red);
    picture.setPixel(1, 0, Navy);
    for (int x = 3; x < Width; ++x) {
        picture.setPixel(x, 0, static_cast<Color>(x * 0x07 | (x * 0x0B) << 8 | (x * 0x05) << 16));
    }
    auto surface = surfaceOf(Width, 1, GetParam());
    blitScaled(picture, picture.bounds(), 1, *surface);
    // 16-bit formats keep 5 or 6 bits per channel: compare what survives.
    for (int x = 0; x < Width; ++x) {
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        const Color wanted = picture.pixel(x, 0);
        SDL_GetRGB(
            SDL_MapRGB(surface->format, wanted & 0xFF, (wanted >> 8) & 0xFF, (wanted >> 16) & 0xFF),
            surface->format, &r, &g, &b);
        EXPECT_EQ(colorAt(*surface, x, 0), static_cast<Color>(r | (g << 8) | (b << 16))) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, BlitIntoFormat,
                         testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888,
                                         SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGB565));

TEST(BlitScaled, EnlargesOnlyTheChangedAreaIntoWholeBlocks) {
    Bitmap picture(4, 3, Grey);
    picture.setPixel(1, 1, Red);
    auto surface = surfaceOf(8, 6, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect written = blitScaled(picture, Rect{1, 1, 2, 2}, 2, *surface);
    EXPECT_EQ(written.x, 2);
    EXPECT_EQ(written.y, 2);
    EXPECT_EQ(written.w, 2);
    EXPECT_EQ(written.h, 2);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inBlock = x >= 2 && x < 4 && y >= 2 && y < 4;
            // Outside the area the surface keeps what it had, though the picture is grey there.
            EXPECT_EQ(colorAt(*surface, x, y), inBlock ? Red : Color{0x030201}) << x << "," << y;
        }
    }
}

TEST(BlitScaled, ClipsToThePictureAndToWholeUnitsOfTheSurface) {
    Bitmap picture(4, 4, Red);
    // A surface of 7 x 5 pixels holds 3 x 2 whole units at scale 2; the rest stays untouched.
    auto surface = surfaceOf(7, 5, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect written = blitScaled(picture, Rect{-5, -5, 50, 50}, 2, *surface);
    EXPECT_EQ(written.x, 0);
    EXPECT_EQ(written.y, 0);
    EXPECT_EQ(written.w, 6);
    EXPECT_EQ(written.h, 4);
    EXPECT_EQ(colorAt(*surface, 5, 3), Red);
    EXPECT_EQ(colorAt(*surface, 6, 3), Color{0x030201});
    EXPECT_EQ(colorAt(*surface, 5, 4), Color{0x030201});

    const SDL_Rect none = blitScaled(picture, Rect{10, 10, 20, 20}, 2, *surface);
    EXPECT_EQ(none.w * none.h, 0);
}

TEST(BlitScaled, PartOfAPictureGoesWhereTheContentHasIt) {
    // A popup's pixel (1, 0) shown at content (3, 2); what falls off the surface is dropped.
    Bitmap popup(3, 2, Grey);
    popup.setPixel(1, 0, Red);
    auto surface = surfaceOf(10, 8, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect written = blitScaled(popup, Rect{1, 0, 3, 2}, Point{3, 2}, 2, *surface);
    EXPECT_EQ(written.x, 6);
    EXPECT_EQ(written.y, 4);
    EXPECT_EQ(written.w, 4);
    EXPECT_EQ(written.h, 4);
    EXPECT_EQ(colorAt(*surface, 6, 4), Red);
    EXPECT_EQ(colorAt(*surface, 7, 5), Red);
    EXPECT_EQ(colorAt(*surface, 8, 4), Grey);
    EXPECT_EQ(colorAt(*surface, 5, 4), Color{0x030201});
    EXPECT_EQ(colorAt(*surface, 9, 7), Grey);

    // Placed partly left of and above the surface: only the part on it is written.
    const SDL_Rect clipped = blitScaled(popup, popup.bounds(), Point{-1, -1}, 2, *surface);
    EXPECT_EQ(clipped.x, 0);
    EXPECT_EQ(clipped.y, 0);
    EXPECT_EQ(clipped.w, 4);
    EXPECT_EQ(clipped.h, 2);
    EXPECT_EQ(colorAt(*surface, 0, 0), Grey);
    EXPECT_EQ(colorAt(*surface, 4, 0), Color{0x030201});
}

TEST(IconSurface, MaskMakesTransparencyAndScreenInvertingPixelsShowBlack) {
    IconImage icon{Bitmap(2, 2, 0), Bitmap(2, 2, 0xFFFFFF), Point{1, 1}};
    icon.mask.setPixel(0, 0, 0); // covered: the image colour shows
    icon.image.setPixel(0, 0, Red);
    icon.image.setPixel(1, 0, Navy); // see-through mask with colour: inverts the screen
    const SdlSurfacePtr surface = makeIconSurface(icon, 2);
    ASSERT_EQ(surface->w, 4);
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    const auto argb = [&](int x, int y) {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    };
    EXPECT_EQ(argb(0, 0), 0xFFFF0000u);
    EXPECT_EQ(argb(1, 1), 0xFFFF0000u); // the block of the scaled pixel
    EXPECT_EQ(argb(2, 0), 0xFF000000u);
    EXPECT_EQ(argb(0, 2) >> 24, 0u); // transparent
    EXPECT_EQ(argb(3, 3) >> 24, 0u);
}

} // namespace
} // namespace platform::sdl
