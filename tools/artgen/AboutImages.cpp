// The about box's logo and fish faces, and the icons, drawn from simple shapes.
#include "AboutImages.h"

#include "StandardPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// Even-odd test: each edge that a ray from (x, y) toward larger x crosses flips the result; j
// trails i, so the first edge checked is the one closing the polygon.
bool insidePolygon(double x, double y, const std::array<std::pair<double, double>, 10>& points) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        // Requiring the ends to lie on opposite sides of y also excludes horizontal edges, so yj -
        // yi is never zero here.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Ten points 36 degrees apart, starting straight up; the even ones are tips at the outer radius,
// the odd ones inner corners at 0.42 of it.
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
    // Past noseX + length the sine turns negative, so the arcs cross there and run on swapped out
    // to 1.25 lengths, drawing the tail.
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
        // The second pixel, one step further from the centre line, makes the stroke two pixels
        // thick.
        stroke.set(px, py + (y < (height - 1) / 2.0 ? -1 : 1), Black);
    });
    return stroke;
}

} // namespace

IndexedImage drawMemberLogo(int height) {
    constexpr int Width = 210;
    IndexedImage logo(Width, height, White);
    // Vertical sizes are given for a picture 86 high and scaled to height; horizontal ones stay
    // fixed.
    const double scale = height / 86.0;
    // The emblem: a black disc with a white ring and a white star, squashed with the picture.
    const double cx = 36, cy = (height - 1) / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 76; ++x) {
            // Dividing dy by scale makes r <= 33 an ellipse 66 wide and 66 * scale tall.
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
    // A light pixel above-left and a dark one below-right of each stroke pixel make it look
    // raised; pressed swaps the shades and shifts everything one pixel down and right.
    const std::uint8_t light = pressed ? DarkGrey : White;
    const std::uint8_t dark = pressed ? White : DarkGrey;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (stroke.at(x, y) == Black) {
                face.set(x - 1 + shift, y - 1 + shift, light);
                face.set(x + 1 + shift, y + 1 + shift, dark);
            }
    // A second pass, so that no shade set for a neighbouring stroke pixel covers the stroke.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (stroke.at(x, y) == Black)
                face.set(x + shift, y + shift, Black);
    return face;
}

IndexedImage drawCardFanIcon(const ArtLibrary& art, bool onFelt) {
    constexpr int Size = 32;
    IndexedImage icon(Size, Size);
    if (onFelt)
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const double dx = x - 15.5, dy = y - 15.5;
                if (dx * dx + dy * dy <= 15.8 * 15.8)
                    icon.set(x, y, DarkGreen);
            }
    // Three cards fanned about a point below their middle: a back, a heart and a spade.
    struct Fanned {
        double degrees;
        const char* pip;
        std::uint8_t pipColour;
    };
    constexpr std::array<Fanned, 3> cards{
        {{-22, nullptr, Blue}, {0, "index-heart", Red}, {22, "index-spade", Black}}};
    // Each card is u in [-6, 6], v in [-21, -1] about the pivot (15.5, 27), so it stands above the
    // pivot and turns about it.
    constexpr double PivotX = 15.5, PivotY = 27, HalfWidth = 6, Top = -21, Bottom = -1;
    for (const auto& card : cards) {
        const double angle = card.degrees * std::numbers::pi / 180;
        const double cosine = std::cos(angle), sine = std::sin(angle);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const double dx = x - PivotX, dy = y - PivotY;
                // Rotates the offset by -angle into the card's frame, with half a pixel of slack
                // at the edges.
                const double u = dx * cosine + dy * sine, v = -dx * sine + dy * cosine;
                if (std::abs(u) > HalfWidth + 0.5 || v < Top - 0.5 || v > Bottom + 0.5)
                    continue;
                const bool edge =
                    std::abs(u) > HalfWidth - 0.5 || v < Top + 0.5 || v > Bottom - 0.5;
                std::uint8_t colour = edge ? std::uint8_t{Black} : std::uint8_t{White};
                // The back's stripes: u + v never goes below -28, so adding 100 keeps % away from
                // negatives; e.g. u + v = -4.2 gives 95, remainder 2, so the pixel is blue.
                if (!edge && card.pip == nullptr &&
                    static_cast<int>(std::floor(u + v + 100)) % 3 != 0)
                    colour = card.pipColour;
                icon.set(x, y, colour);
            }
        if (card.pip == nullptr)
            continue;
        IndexedImage pip = art.grid(card.pip);
        pip.replaceColour(Black, card.pipColour);
        // The pip centre (-1.5, -15) in card terms, turned into icon coordinates: (14, 12) for the
        // upright heart; the pip itself is not rotated.
        const double centreU = -1.5, centreV = Top + 6;
        const double cx = PivotX + centreU * cosine - centreV * sine;
        const double cy = PivotY + centreU * sine + centreV * cosine;
        icon.draw(pip, static_cast<int>(std::lround(cx - pip.width / 2.0)),
                  static_cast<int>(std::lround(cy - pip.height / 2.0)));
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
            // This is the same arc as the stroke; filling stops at x 24, where the arcs cross, so
            // the tail stays hollow.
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
    // Two bars: x 13 to 18 over rows 2 to 29, and x 6 to 25 over rows 8 to 13.
    icon.fillRect(13, 2, 6, 28, White);
    icon.fillRect(6, 8, 20, 6, White);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (icon.at(x, y) != White)
                continue;
            // Pixels blackened earlier in the scan are no longer transparent, so the outline stays
            // one pixel thick, inside the bars.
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
