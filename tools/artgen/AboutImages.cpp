// The about box's logo and fish faces, and the icons, drawn from simple shapes.
#include "AboutImages.h"

#include "StandardPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

bool insidePolygon(double x, double y, const std::array<std::pair<double, double>, 10>& points) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

std::array<std::pair<double, double>, 10> starPoints(double cx, double cy, double outer) {
    std::array<std::pair<double, double>, 10> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.42;
        const double angle = -std::numbers::pi / 2 + static_cast<double>(i) * std::numbers::pi / 5;
        points[i] = {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
    }
    return points;
}

// The fish: two arcs from the nose that cross before the tail.
template <typename Plot>
void traceFish(double noseX, double centreY, double length, double bulge, Plot plot) {
    for (double x = noseX; x <= noseX + length * 1.25; x += 0.05) {
        const double offset = bulge * std::sin(std::numbers::pi * (x - noseX) / length);
        plot(x, centreY - offset);
        plot(x, centreY + offset);
    }
}

IndexedImage fishStroke(int width, int height, double noseX, double length, double bulge) {
    IndexedImage stroke(width, height);
    traceFish(noseX, (height - 1) / 2.0, length, bulge, [&](double x, double y) {
        const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
        stroke.set(px, py, Black);
        stroke.set(px, py + (y < (height - 1) / 2.0 ? -1 : 1), Black);
    });
    return stroke;
}

} // namespace

IndexedImage drawMemberLogo(int height) {
    constexpr int Width = 210;
    IndexedImage logo(Width, height, White);
    const double scale = height / 86.0;
    // The emblem: a black disc with a white ring and a white star, squashed with the picture.
    const double cx = 36, cy = (height - 1) / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 76; ++x) {
            const double dx = x - cx, dy = (y - cy) / scale;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 33)
                continue;
            const bool ring = r > 26 && r <= 29;
            const bool star = insidePolygon(dx, dy, starPoints(0, 1, 22));
            logo.set(x, y, ring || star ? White : Black);
        }
    // A bold rule between the association's name and the word drawn under it.
    const int rule = static_cast<int>(std::lround(67 * scale));
    logo.fillRect(74, rule, Width - 80, std::max(2, static_cast<int>(3 * scale)), Black);
    return logo;
}

IndexedImage drawFishFace(bool pressed) {
    constexpr int Width = 36, Height = 28;
    IndexedImage face(Width, Height, LightGrey);
    const IndexedImage stroke = fishStroke(Width, Height, 6, 20, 8);
    const int shift = pressed ? 1 : 0;
    const std::uint8_t light = pressed ? DarkGrey : White;
    const std::uint8_t dark = pressed ? White : DarkGrey;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (stroke.at(x, y) == Black) {
                face.set(x - 1 + shift, y - 1 + shift, light);
                face.set(x + 1 + shift, y + 1 + shift, dark);
            }
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (stroke.at(x, y) == Black)
                face.set(x + shift, y + shift, Black);
    return face;
}

IndexedImage drawCardFanIcon(bool onFelt) {
    constexpr int Size = 32;
    IndexedImage icon(Size, Size);
    if (onFelt)
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const double dx = x - 15.5, dy = y - 15.5;
                if (dx * dx + dy * dy <= 15.8 * 15.8)
                    icon.set(x, y, DarkGreen);
            }
    struct Fanned {
        double degrees;
        std::uint8_t ground, pip;
    };
    constexpr std::array<Fanned, 3> cards{{{-32, Blue, Blue}, {0, White, Red}, {32, White, Black}}};
    const double pivotX = 15.5, pivotY = 28;
    for (const auto& card : cards) {
        const double angle = card.degrees * std::numbers::pi / 180;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const double dx = x - pivotX, dy = y - pivotY;
                const double u = dx * std::cos(angle) + dy * std::sin(angle);
                const double v = -dx * std::sin(angle) + dy * std::cos(angle);
                if (std::abs(u) > 7 || v < -25 || v > -3)
                    continue;
                const bool edge = std::abs(u) > 6 || v < -24 || v > -4;
                std::uint8_t colour = edge ? std::uint8_t{Black} : card.ground;
                if (!edge && card.ground == Blue && (static_cast<int>(std::floor(u + v)) % 3 == 0))
                    colour = White;
                const double pu = u, pv = v + 17;
                if (!edge && card.ground == White && std::abs(pu) + std::abs(pv) * 0.8 <= 3.6)
                    colour = card.pip;
                icon.set(x, y, colour);
            }
    }
    return icon;
}

IndexedImage drawFishIcon() {
    constexpr int Size = 32;
    IndexedImage icon(Size, Size);
    const IndexedImage stroke = fishStroke(Size, Size, 2, 22, 9);
    for (int y = 0; y < Size; ++y) {
        bool inside = false;
        for (int x = 0; x < Size; ++x) {
            if (stroke.at(x, y) == Black) {
                icon.set(x, y, Black);
                continue;
            }
            const double offset = 9 * std::sin(std::numbers::pi * (x - 2) / 22.0);
            inside = x > 2 && x < 24 && std::abs(y - 15.5) < offset - 1;
            if (inside)
                icon.set(x, y, White);
        }
    }
    return icon;
}

IndexedImage drawCrossIcon() {
    constexpr int Size = 32;
    IndexedImage icon(Size, Size);
    icon.fillRect(13, 2, 6, 28, White);
    icon.fillRect(6, 8, 20, 6, White);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (icon.at(x, y) != White)
                continue;
            const bool border =
                !icon.contains(x - 1, y) || !icon.contains(x + 1, y) ||
                icon.at(x - 1, y) == Transparent || icon.at(x + 1, y) == Transparent ||
                icon.at(x, y - 1) == Transparent || icon.at(x, y + 1) == Transparent;
            if (border)
                icon.set(x, y, Black);
        }
    return icon;
}

} // namespace artgen
