// The court figures: body, head and held item from the pixel art, coloured per suit.
#include "CourtCards.h"

#include "StandardPalette.h"

#include <array>
#include <string>

namespace artgen {
namespace {

// The picture sits in a black frame inside the card; each half is 38 x 37.
constexpr int PictureLeft = 12, PictureTop = 7, HalfWidth = 38, HalfHeight = 37;

struct CourtDesign {
    const char* item;
    int itemX, itemY;
    std::array<std::uint8_t, 4> roles; // robe, second robe, trim, hair
};

// One design per rank (Jack, Queen, King) and suit (spades, hearts, clubs, diamonds).
constexpr std::array<std::array<CourtDesign, 4>, 3> Designs{{
    {{
        {"item-spear", 29, 3, {DarkBlue, Red, Yellow, DarkYellow}},
        {"item-leaf", 29, 11, {Red, Yellow, DarkBlue, Yellow}},
        {"item-sword", 30, 7, {DarkGreen, Red, Yellow, DarkRed}},
        {"item-axe", 29, 9, {DarkMagenta, Cyan, Yellow, Black}},
    }},
    {{
        {"item-sceptre", 30, 10, {DarkBlue, Yellow, Red, Black}},
        {"item-flower", 29, 14, {Red, Blue, Yellow, Yellow}},
        {"item-leaf", 29, 11, {DarkGreen, Yellow, Red, DarkRed}},
        {"item-orb", 27, 15, {DarkMagenta, Yellow, Cyan, DarkYellow}},
    }},
    {{
        {"item-sword", 30, 7, {DarkBlue, Red, Yellow, LightGrey}},
        {"item-sceptre", 30, 10, {Red, DarkBlue, Yellow, Yellow}},
        {"item-orb", 27, 15, {DarkGreen, Red, Yellow, DarkYellow}},
        {"item-axe", 29, 9, {DarkMagenta, Yellow, Cyan, DarkRed}},
    }},
}};

const char* figureName(int rank) {
    return rank == 11 ? "jack" : rank == 12 ? "queen" : "king";
}

void applyRoles(IndexedImage& half, const std::array<std::uint8_t, 4>& roles) {
    for (std::uint8_t role = 0; role < 4; ++role)
        half.replaceColour(static_cast<std::uint8_t>(ArtLibrary::FirstRole + 1 + role),
                           roles[role]);
}

void winkAndGlint(IndexedImage& half, KingPose pose) {
    // The King's right eye (on the viewer's left) closes to a line.
    half.set(18, 11, Black);
    half.set(19, 11, Black);
    half.set(20, 11, Black);
    half.set(19, 10, White);
    // A sparkle on the crown's middle point, growing in the second frame.
    half.set(23, 2, White);
    half.set(22, 3, White);
    if (pose == KingPose::Raised) {
        half.set(24, 1, White);
        half.set(24, 3, White);
        half.set(25, 2, White);
    }
}

IndexedImage drawHalf(const ArtLibrary& art, int rank, Suit suit, KingPose pose) {
    const CourtDesign& design =
        Designs[static_cast<std::size_t>(rank - 11)][static_cast<std::size_t>(suit)];
    IndexedImage half(HalfWidth, HalfHeight, White);
    half.draw(suitPicture(art, "pip", suit), 1, 1);
    const std::string figure = figureName(rank);
    half.draw(art.grid(figure + "-body"), 0, 0);
    half.draw(art.grid(figure + "-head"), 0, 0);
    const int lift = pose == KingPose::Lifting ? 3 : pose == KingPose::Raised ? 6 : 0;
    half.draw(art.grid(design.item), design.itemX, design.itemY - lift);
    applyRoles(half, design.roles);
    if (pose != KingPose::Still)
        winkAndGlint(half, pose);
    return half;
}

} // namespace

IndexedImage drawCourtCard(const ArtLibrary& art, int rank, Suit suit, KingPose pose) {
    IndexedImage card = blankCard();
    card.frameRect(PictureLeft - 1, PictureTop - 1, HalfWidth + 2, 2 * HalfHeight + 2, Black);
    const IndexedImage half = drawHalf(art, rank, suit, pose);
    card.draw(half, PictureLeft, PictureTop);
    card.draw(rotated180(half), PictureLeft, PictureTop + HalfHeight);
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
