// The court figures: a figure from the pixel art with its held item, coloured and
// patterned per suit, cut by a slanting line and turned round in the lower half.
#include "CourtCards.h"

#include "StandardPalette.h"

#include <array>
#include <cstdlib>
#include <string>

namespace artgen {
namespace {

// The picture sits in a black frame inside the card. The upper figure is drawn on
// FigureHeight rows; the slanting cut shows all of them at the right edge and fewer
// towards the left.
constexpr int PictureLeft = 12, PictureTop = 7, PictureWidth = 38, PictureHeight = 74;
constexpr int FigureHeight = 43;
// Where the King's face overlays go on his figure.
constexpr int FaceOverlayX = 10, FaceOverlayY = 1;
// The flash's centre column over the brandished sword's point.
constexpr int FlashOffsetX = 4;
// The King of spades' sword in his poses (Still, Winking, Laughing): how it is swung and
// how many rows it is lifted.
constexpr std::array<const char*, 3> SwordSwing{"", "-raised", "-brandished"};
constexpr std::array<int, 3> SwordLift{0, 2, 4};
// The cut drops Rise rows over Run columns through the picture's centre.
constexpr int Run = PictureWidth - 1, Rise = 12;

enum class Pattern { Stripes, Lattice, Dots, Chevrons, Checks, Crosses };

struct CourtDesign {
    const char* item;
    int itemX, itemY;
    std::array<std::uint8_t, 4> roles; // robe, centre band, trim, hair
    std::uint8_t patternInk;
    Pattern pattern;
    bool facesLeft; // the figure and its item mirrored, the pip in the other corner
};

using enum Pattern;

// One design per rank (Jack, Queen, King) and suit (spades, hearts, clubs, diamonds).
constexpr std::array<std::array<CourtDesign, 4>, 3> Designs{{
    {{
        {"item-spear", 26, 6, {DarkBlue, Red, Yellow, DarkYellow}, Yellow, Stripes, false},
        {"item-leaf", 26, 11, {Red, DarkBlue, Yellow, DarkYellow}, Yellow, Dots, true},
        {"item-sword", 27, 6, {DarkGreen, Red, Yellow, DarkRed}, Black, Checks, true},
        {"item-axe", 24, 9, {DarkMagenta, Cyan, Yellow, Black}, Cyan, Chevrons, false},
    }},
    {{
        {"item-sceptre", 27, 9, {DarkBlue, Red, Yellow, Black}, Cyan, Lattice, true},
        {"item-flower", 25, 12, {Red, Blue, Yellow, Yellow}, Yellow, Crosses, false},
        {"item-leaf", 26, 11, {DarkGreen, Yellow, Red, DarkRed}, Yellow, Stripes, true},
        {"item-orb", 26, 17, {DarkMagenta, Yellow, Cyan, DarkYellow}, Magenta, Dots, false},
    }},
    {{
        {"item-sword", 27, 4, {DarkBlue, Red, Yellow, DarkGrey}, Blue, Lattice, false},
        {"item-sceptre", 27, 9, {Red, DarkBlue, Yellow, DarkYellow}, Yellow, Chevrons, true},
        {"item-orb", 25, 16, {DarkGreen, Red, Yellow, Black}, Green, Crosses, false},
        {"item-axe", 24, 9, {DarkMagenta, Yellow, Cyan, DarkRed}, DarkBlue, Checks, true},
    }},
}};

const char* figureName(int rank) {
    return rank == 11 ? "jack" : rank == 12 ? "queen" : "king";
}

constexpr std::uint8_t roleMarker(int role) {
    return static_cast<std::uint8_t>(ArtLibrary::FirstRole + role);
}

bool patternInkAt(Pattern pattern, int x, int y) {
    switch (pattern) {
    case Pattern::Stripes:
        return (x + y) % 4 == 0;
    case Pattern::Lattice:
        return (x + y) % 6 == 0 || (x - y + 60) % 6 == 0;
    case Pattern::Dots:
        return y % 4 == 1 && (x + (y / 4 % 2) * 2) % 4 == 1;
    case Pattern::Chevrons:
        return (y + std::abs(2 * x - PictureWidth + 1) / 2) % 5 == 0;
    case Pattern::Checks:
        return (x / 3 + y / 3) % 2 == 0;
    case Pattern::Crosses: {
        const int cx = (x + (y / 5 % 2) * 3) % 6, cy = y % 5;
        return (cx == 2 && cy >= 1 && cy <= 3) || (cy == 2 && cx >= 1 && cx <= 3);
    }
    }
    return false;
}

void colourFigure(IndexedImage& figure, const CourtDesign& design) {
    for (int y = 0; y < figure.height; ++y)
        for (int x = 0; x < figure.width; ++x)
            if (figure.at(x, y) == roleMarker(1) && patternInkAt(design.pattern, x, y))
                figure.set(x, y, design.patternInk);
    for (int role = 1; role <= 4; ++role)
        figure.replaceColour(roleMarker(role), design.roles[static_cast<std::size_t>(role - 1)]);
}

const char* faceOverlay(KingPose pose) {
    return pose == KingPose::Winking ? "king-wink" : "king-laugh";
}

IndexedImage drawFigure(const ArtLibrary& art, int rank, Suit suit, KingPose pose) {
    const CourtDesign& design =
        Designs[static_cast<std::size_t>(rank - 11)][static_cast<std::size_t>(suit)];
    IndexedImage figure(PictureWidth, FigureHeight, White);
    figure.draw(art.grid(std::string(figureName(rank)) + "-figure"), 0, 0);
    // The King of spades lifts his sword as he winks and swings it out, flashing, as he
    // laughs; the still card keeps the whole sword inside the face area so the frames
    // can move it.
    const auto poseIndex = static_cast<std::size_t>(pose);
    const int lift = SwordLift[poseIndex];
    figure.draw(art.grid(design.item + std::string(SwordSwing[poseIndex])), design.itemX,
                design.itemY - lift);
    if (pose != KingPose::Still)
        figure.draw(art.grid(faceOverlay(pose)), FaceOverlayX, FaceOverlayY);
    if (pose == KingPose::Laughing)
        figure.draw(art.grid("king-flash"), design.itemX + FlashOffsetX, design.itemY - lift);
    colourFigure(figure, design);
    if (design.facesLeft)
        figure = mirrored(figure);
    const IndexedImage pip = suitPicture(art, "pip", suit);
    figure.draw(pip, design.facesLeft ? PictureWidth - 1 - pip.width : 1, 1);
    return figure;
}

// Twice the signed distance, scaled, of a picture pixel from the cut through the
// picture's centre: negative above it. Turning the picture round negates it, so the
// two halves meet exactly; it is never zero.
int sideOfCut(int x, int y) {
    return Run * (2 * y - (PictureHeight - 1)) - Rise * (2 * x - (PictureWidth - 1));
}

IndexedImage drawPicture(const IndexedImage& figure) {
    IndexedImage picture(PictureWidth, PictureHeight, White);
    for (int y = 0; y < PictureHeight; ++y)
        for (int x = 0; x < PictureWidth; ++x) {
            const int side = sideOfCut(x, y);
            if (std::abs(side) < Run) // within half a row of the cut
                picture.set(x, y, Black);
            else if (side < 0)
                picture.set(x, y, figure.at(x, y));
            else
                picture.set(x, y, figure.at(PictureWidth - 1 - x, PictureHeight - 1 - y));
        }
    return picture;
}

} // namespace

IndexedImage drawCourtCard(const ArtLibrary& art, int rank, Suit suit, KingPose pose) {
    IndexedImage card = blankCard();
    card.frameRect(PictureLeft - 1, PictureTop - 1, PictureWidth + 2, PictureHeight + 2, Black);
    card.draw(drawPicture(drawFigure(art, rank, suit, pose)), PictureLeft, PictureTop);
    drawCornerIndices(card, art, rank, suit);
    return card;
}

IndexedImage drawKingFrame(const ArtLibrary& art, KingPose pose) {
    IndexedImage frame = drawCourtCard(art, 13, Suit::Spades, KingPose::Still);
    const IndexedImage posed = drawCourtCard(art, 13, Suit::Spades, pose);
    frame.copyArea(posed, KingFaceArea.left, KingFaceArea.top,
                   KingFaceArea.right - KingFaceArea.left + 1,
                   KingFaceArea.bottom - KingFaceArea.top + 1);
    return frame;
}

} // namespace artgen
