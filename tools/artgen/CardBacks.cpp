// Card backs: a black frame, a white margin and a patterned field, each pattern made
// from a rule over the field's pixels (and the scene drawn shape by shape).
#include "CardBacks.h"

#include "CardFaces.h"
#include "StandardPalette.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace artgen {
namespace {

// The patterned field inside the frame and a two-pixel white margin.
constexpr int FieldLeft = 3, FieldTop = 3;
constexpr int FieldWidth = CardWidth - 6, FieldHeight = CardHeight - 6;

template <typename Rule>
void fillField(IndexedImage& card, Rule rule) {
    for (int y = 0; y < FieldHeight; ++y)
        for (int x = 0; x < FieldWidth; ++x)
            card.set(FieldLeft + x, FieldTop + y, rule(x, y));
    card.frameRect(FieldLeft - 1, FieldTop - 1, FieldWidth + 2, FieldHeight + 2, Black);
}

// Blue lattice: diagonal bands crossing on a pale ground, a dot in every opening.
std::uint8_t lattice(int x, int y) {
    const int a = (x + y) % 8, b = (x - y + 800) % 8;
    if (a == 0 || b == 0)
        return Blue;
    if (a == 1 || b == 1)
        return DarkBlue;
    if (a == 4 && b == 4)
        return Blue;
    return White;
}

// Red harlequin: diamonds in two reds outlined in white.
std::uint8_t harlequin(int x, int y) {
    const int cellX = x / 14, cellY = y / 20;
    const int dx = std::abs(x % 14 * 2 - 13), dy = std::abs(y % 20 * 2 - 19);
    const int edge = dx * 20 + dy * 14;
    if (edge > 262 && edge < 300)
        return White;
    const bool inner = edge <= 262;
    const bool dark = (cellX + cellY) % 2 == 0;
    return inner == dark ? Red : DarkRed;
}

// Sea waves: rows of curling crests in blue, cyan and teal.
std::uint8_t waves(int x, int y) {
    const double crest = 2.5 * std::sin((x + (y / 7) * 4) * 2 * 3.14159265 / 14.0);
    const int band = static_cast<int>(std::floor((y + crest) / 7.0));
    const double within = (y + crest) - band * 7.0;
    if (within < 1.0)
        return White;
    if (within < 2.2)
        return Cyan;
    return band % 2 == 0 ? DarkBlue : DarkCyan;
}

// Night sky: yellow four-pointed stars on navy, small white ones between.
std::uint8_t stars(int x, int y) {
    const int cx = x % 14, cy = y % 16;
    const int shift = (y / 16) % 2 == 0 ? 0 : 7;
    const int sx = (x + shift) % 14 - 7, sy = cy - 8;
    if ((std::abs(sx) <= 0 && std::abs(sy) <= 4) || (std::abs(sy) <= 0 && std::abs(sx) <= 4) ||
        (std::abs(sx) + std::abs(sy) <= 2))
        return Yellow;
    if (cx == 3 && cy == 1)
        return White;
    return DarkBlue;
}

// Green tartan: crossing stripes of greens with a thin yellow thread.
std::uint8_t tartan(int x, int y) {
    auto stripe = [](int v) {
        const int p = v % 16;
        return p < 6 ? 2 : p == 10 ? 3 : p < 9 ? 1 : 0;
    };
    const int s = stripe(x), t = stripe(y);
    if (s == 3 || t == 3)
        return (x + y) % 2 == 0 ? Yellow : DarkGreen;
    const int weight = s + t;
    if (weight >= 3)
        return Black;
    if (weight == 2)
        return (x + y) % 2 == 0 ? DarkGreen : Black;
    return weight == 1 ? DarkGreen : Green;
}

// Purple rosettes: concentric rings in a grid with little diamonds between.
std::uint8_t rosettes(int x, int y) {
    const int dx = x % 14 - 7, dy = y % 14 - 7;
    const int r2 = dx * dx + dy * dy;
    if (r2 <= 2)
        return Yellow;
    if (r2 <= 9)
        return Magenta;
    if (r2 <= 20)
        return White;
    if (r2 <= 36)
        return DarkMagenta;
    if (std::abs(dx) + std::abs(dy) >= 13)
        return Magenta;
    return White;
}

// Golden scales: rows of overlapping scales with bright rims and a gleam at the top.
std::uint8_t scales(int x, int y) {
    const int shift = (y / 6) % 2 == 0 ? 0 : 4;
    const int dx = (x + shift) % 8 - 4, dy = y % 6;
    const int r2 = dx * dx + dy * dy;
    if (r2 >= 16 && r2 < 25)
        return Yellow;
    if (r2 < 16 && dy <= 1 && dx < 0)
        return White;
    return DarkYellow;
}

// A small seaside scene: sky, sun, clouds, a green headland, the sea and a sailing boat.
void drawScene(IndexedImage& card) {
    fillField(card, [](int x, int y) -> std::uint8_t {
        const double sunX = x - 40, sunY = y - 15;
        if (sunX * sunX + sunY * sunY <= 36)
            return Yellow;
        const double hill = 50 - 9 * std::exp(-((x - 12) * (x - 12)) / 180.0);
        if (y >= 52) {
            const int phase = (x + (y % 6 < 3 ? 0 : 3)) % 7;
            if (y % 6 == 0 && phase < 3)
                return White;
            return y < 64 ? Blue : DarkBlue;
        }
        if (y >= hill)
            return (x * 7 + y * 3) % 11 == 0 ? Green : DarkGreen;
        const double cloudA = ((x - 14) * (x - 14)) / 60.0 + ((y - 12) * (y - 12)) / 6.0;
        const double cloudB = ((x - 24) * (x - 24)) / 40.0 + ((y - 24) * (y - 24)) / 4.0;
        if (cloudA <= 1.0 || cloudB <= 1.0)
            return White;
        return y < 30 ? Cyan : (x + y) % 2 == 0 ? Cyan : White;
    });
    // The boat: hull, mast and a white sail with a red pennant.
    const int boatX = FieldLeft + 30, waterY = FieldTop + 56;
    for (int row = 0; row < 4; ++row)
        card.fillRect(boatX - 9 + row, waterY - 4 + row, 19 - 2 * row, 1, DarkRed);
    card.fillRect(boatX, waterY - 26, 1, 22, Black);
    for (int row = 0; row < 19; ++row)
        card.fillRect(boatX + 1, waterY - 24 + row, row * 2 / 3 + 1, 1, White);
    for (int row = 0; row < 19; ++row)
        card.set(boatX + 1 + row * 2 / 3 + 1, waterY - 24 + row, DarkGrey);
    card.fillRect(boatX + 1, waterY - 26, 4, 1, Red);
    card.fillRect(boatX + 1, waterY - 25, 2, 1, Red);
    for (const auto& [bx, by] : {std::pair{10, 26}, std::pair{17, 31}}) {
        card.set(FieldLeft + bx, FieldTop + by, Black);
        card.set(FieldLeft + bx + 1, FieldTop + by + 1, Black);
        card.set(FieldLeft + bx + 2, FieldTop + by, Black);
        card.set(FieldLeft + bx + 3, FieldTop + by + 1, Black);
        card.set(FieldLeft + bx + 4, FieldTop + by, Black);
    }
}

IndexedImage framedBack() {
    IndexedImage card(CardWidth, CardHeight, White);
    card.frameRect(0, 0, CardWidth, CardHeight, Black);
    return card;
}

} // namespace

IndexedImage drawCardBack(int back) {
    IndexedImage card = framedBack();
    switch (back) {
    case 0:
        fillField(card, lattice);
        break;
    case 1:
        fillField(card, harlequin);
        break;
    case 2:
        fillField(card, waves);
        break;
    case 3:
        fillField(card, stars);
        break;
    case 4:
        fillField(card, tartan);
        break;
    case 5:
        drawScene(card);
        break;
    case 6:
        fillField(card, rosettes);
        break;
    default:
        fillField(card, scales);
        break;
    }
    return card;
}

} // namespace artgen
