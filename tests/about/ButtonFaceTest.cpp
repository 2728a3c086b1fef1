// The fish button's faces drawn on a memory bitmap: the frame, the bevel lines at their
// polyline points and the pressed corners.
#include "about/ButtonFace.h"

#include "platform/drawing/BmpDecoder.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

using platform::Bitmap;
using platform::Color;

constexpr Color Black = platform::rgb(0, 0, 0);
constexpr Color White = platform::rgb(255, 255, 255);
constexpr Color Grey = platform::rgb(128, 128, 128);
constexpr Color LightGrey = platform::rgb(192, 192, 192);
// Marks where the picture is expected: the pixel of the drawn picture at that place.
constexpr Color Picture = platform::rgb(1, 2, 3);

struct FacePixel {
    int x;
    int y;
    Color expected;
};

struct FaceCase {
    const char* name;
    FaceState state;
    int width;
    std::vector<FacePixel> pixels;
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonFaceCases : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ButtonFaceCases, DrawsTheBevelAtItsPolylinePoints) {
    const FaceCase& c = GetParam();
    constexpr int Height = 28;
    Bitmap target(c.width, Height, platform::colors::Magenta);
    platform::DeviceContext dc(target);
    drawButtonFace(dc, {0, 0, c.width, Height}, FishPicture, c.state);
    const Bitmap picture = platform::loadBitmap(FishPicture);
    for (const FacePixel& p : c.pixels) {
        const Color expected = p.expected == Picture ? picture.pixel(p.x, p.y) : p.expected;
        EXPECT_EQ(target.pixel(p.x, p.y), expected) << "at " << p.x << "," << p.y;
    }
}

// For a 36 x 28 button: highlight lines A (34,1)-(1,1)-(1,27) and B (33,2)-(2,2)-(2,26),
// shadow lines C (34,2)-(34,26)-(1,26) and E (33,3)-(33,25)-(2,25); a polyline's last point
// is not drawn, so the corner it ends on keeps the colour drawn before.
const std::vector<FacePixel> FrameCorners = {{0, 0, Black},   {35, 0, Black}, {0, 27, Black},
                                             {35, 27, Black}, {17, 0, Black}, {0, 13, Black}};

std::vector<FacePixel> withFrame(std::vector<FacePixel> pixels) {
    pixels.insert(pixels.end(), FrameCorners.begin(), FrameCorners.end());
    return pixels;
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ButtonFaceCases,
    ::testing::Values(FaceCase{"Raised", FaceState::Raised, 36,
                               withFrame({{34, 1, White},
                                          {1, 1, White},
                                          {1, 26, White},
                                          {33, 2, White},
                                          {2, 2, White},
                                          {2, 25, White},
                                          {34, 2, Grey},
                                          {34, 26, Grey},
                                          {2, 26, Grey},
                                          {33, 3, Grey},
                                          {33, 25, Grey},
                                          {3, 25, Grey},
                                          {17, 13, Picture}})},
                      FaceCase{"Pressed", FaceState::Pressed, 36,
                               withFrame({{34, 1, Grey},
                                          {1, 1, Grey},
                                          {1, 26, Grey},
                                          {33, 2, Grey},
                                          {2, 2, Grey},
                                          {2, 25, Grey},
                                          {34, 2, LightGrey},
                                          {2, 26, LightGrey},
                                          {33, 3, Picture},
                                          {33, 25, Picture},
                                          {17, 13, Picture}})},
                      // 24 pixels wide: no inner highlight; the shadows move with the right edge.
                      FaceCase{"NarrowRaised",
                               FaceState::Raised,
                               24,
                               {{22, 1, White},
                                {1, 1, White},
                                {10, 2, Picture},
                                {2, 10, Picture},
                                {22, 2, Grey},
                                {21, 3, Grey},
                                {23, 0, Black}}}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return info.param.name; });

} // namespace
} // namespace mero
