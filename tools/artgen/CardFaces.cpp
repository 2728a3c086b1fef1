// Frames, corner indices, pip layouts and the Aces of the card faces.
#include "CardFaces.h"

#include "CourtCards.h"
#include "StandardPalette.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace artgen {
namespace {

// Centres of the pip columns and rows; the lower rows mirror the upper ones so the
// card looks the same turned round. The side columns keep three blank columns between
// a pip and the widest corner index (the 10's).
constexpr double LeftColumn = 19.0, CentreColumn = 30.5, RightColumn = 42.0;
// TopRow and BottomRow sit symmetrically about the card's vertical centre (0 + 87) / 2 = 43.5, so
// BottomRow is 71 and MiddleRow lies on that centre.
constexpr double TopRow = 16.0, BottomRow = 87.0 - TopRow, MiddleRow = 43.5;
// The span between the top and bottom rows is split into thirds, (71 - 16) / 3 ≈ 18.33, which puts
// the inner side rows of the 9 and 10 at about 34.3 and 52.7.
constexpr double RowStep = (BottomRow - TopRow) / 3.0;

// A pip's centre in card pixels; a fractional value such as 30.5 falls between two columns and is
// rounded down in drawPips.
struct PipPlace {
    double x, y;
};

// Returns as many centres as the rank for ranks 2 to 10, and an empty list for any other rank, so
// Aces and court ranks get no pips here. Ranks 4 to 10 start from the four corner pips in sides
// and append to them. For example, the 7 adds the two middle side pips and a centre pip at (30.5,
// 29.75).
std::vector<PipPlace> pipLayout(int rank) {
    const double c = CentreColumn, l = LeftColumn, r = RightColumn;
    const double t = TopRow, b = BottomRow, m = MiddleRow;
    const double upperMiddle = (t + m) / 2, lowerMiddle = (m + b) / 2;
    std::vector<PipPlace> sides{{l, t}, {r, t}, {l, b}, {r, b}};
    switch (rank) {
    case 2:
        return {{c, t}, {c, b}};
    case 3:
        return {{c, t}, {c, m}, {c, b}};
    case 4:
        return sides;
    case 5:
        sides.push_back({c, m});
        return sides;
    case 6:
        sides.insert(sides.end(), {{l, m}, {r, m}});
        return sides;
    case 7:
        sides.insert(sides.end(), {{l, m}, {r, m}, {c, upperMiddle}});
        return sides;
    case 8:
        sides.insert(sides.end(), {{l, m}, {r, m}, {c, upperMiddle}, {c, lowerMiddle}});
        return sides;
    case 9:
    case 10: {
        // The 9 and 10 use four side rows instead of three: the corner rows plus the rows one and
        // two RowSteps below the top.
        for (const double y : {t + RowStep, t + 2 * RowStep})
            sides.insert(sides.end(), {{l, y}, {r, y}});
        // The 9 puts its odd pip on the centre. The 10 puts two centre pips half a RowStep inside
        // the top and bottom rows, at about 25.2 and 61.8, which sum to 87 and so mirror each
        // other.
        if (rank == 9)
            sides.push_back({c, m});
        else
            sides.insert(sides.end(), {{c, t + RowStep / 2}, {c, b - RowStep / 2}});
        return sides;
    }
    default:
        return {};
    }
}

// Pips centred on or above MiddleRow are drawn upright, including the centre pip of the 3, 5 and
// 9; all lower pips are drawn turned.
void drawPips(IndexedImage& card, const ArtLibrary& art, int rank, Suit suit) {
    const IndexedImage upright = suitPicture(art, "pip", suit);
    const IndexedImage turned = rotated180(upright);
    // Converts a pip centre to the upright picture's top-left pixel, rounding down; for example, a
    // 9-pixel-wide pip centred at 30.5 starts at floor(30.5 - 4) = 26.
    auto uprightCorner = [&](double centreX, double centreY) {
        return PipPlace{std::floor(centreX - (upright.width - 1) / 2.0),
                        std::floor(centreY - (upright.height - 1) / 2.0)};
    };
    for (const auto& place : pipLayout(rank)) {
        if (place.y <= MiddleRow) {
            const auto corner = uprightCorner(place.x, place.y);
            card.draw(upright, static_cast<int>(corner.x), static_cast<int>(corner.y));
            continue;
        }
        // A lower pip is its upper partner turned round the card's centre, so the
        // layout reads the same either way up.
        const auto partner = uprightCorner(CardWidth - 1 - place.x, CardHeight - 1 - place.y);
        // Placing the turned picture at (CardWidth - px - width, CardHeight - py - height) puts
        // each pixel exactly where the partner's pixel lands when the card is rotated, even when a
        // fractional centre rounds unevenly.
        card.draw(turned, CardWidth - static_cast<int>(partner.x) - upright.width,
                  CardHeight - static_cast<int>(partner.y) - upright.height);
    }
}

// The Ace of spades, the one Ace in colour, sits in a gilt double oval with four red
// studs, small enough to leave the corner indices clear.
void drawSpadeAceOval(IndexedImage& card) {
    // The oval is centred on the card: 61 / 2 = 30.5 and 87 / 2 = 43.5.
    constexpr double CentreX = 30.5, CentreY = 43.5, RadiusX = 20, RadiusY = 29;
    auto ring = [&](double radiusX, double radiusY, std::uint8_t colour) {
        for (int y = 0; y < CardHeight; ++y)
            for (int x = 0; x < CardWidth; ++x) {
                const double dx = (x - CentreX) / radiusX, dy = (y - CentreY) / radiusY;
                // Every card pixel is tested, and those less than about 0.6 pixels from the
                // ellipse, measured along the horizontal radius, are painted, giving a ring
                // roughly one pixel thick.
                if (std::abs(std::sqrt(dx * dx + dy * dy) - 1) * radiusX < 0.6)
                    card.set(x, y, colour);
            }
    };
    ring(RadiusX, RadiusY, DarkYellow);
    ring(RadiusX - 2, RadiusY - 2, Yellow);
    // Top = int(43.5 - 29) - 1 = 13 and Left = int(30.5 - 20) - 1 = 9. The opposite studs at
    // CardHeight - 2 - Top = 73 and CardWidth - 2 - Left = 51 are their exact 2x2 mirror images.
    constexpr int Top = static_cast<int>(CentreY - RadiusY) - 1;
    constexpr int Left = static_cast<int>(CentreX - RadiusX) - 1;
    for (const auto& [x, y] : {std::pair{30, Top}, std::pair{30, CardHeight - 2 - Top},
                               std::pair{Left, 43}, std::pair{CardWidth - 2 - Left, 43}})
        card.fillRect(x, y, 2, 2, Red);
}

// The oval is drawn first so the Ace picture covers it wherever the two overlap.
void drawAce(IndexedImage& card, const ArtLibrary& art, Suit suit) {
    if (suit == Suit::Spades)
        drawSpadeAceOval(card);
    IndexedImage pip = suitPicture(art, "ace", suit);
    card.draw(pip, (CardWidth - pip.width) / 2, (CardHeight - pip.height) / 2);
}

} // namespace

// These names build grid keys such as "pip-heart" in suitPicture; the final return is reached only
// by a value outside the four enumerators.
const char* suitName(Suit suit) {
    switch (suit) {
    case Suit::Spades:
        return "spade";
    case Suit::Hearts:
        return "heart";
    case Suit::Clubs:
        return "club";
    case Suit::Diamonds:
        return "diamond";
    }
    return "spade";
}

std::uint8_t inkOf(Suit suit) {
    return isRed(suit) ? Red : Black;
}

IndexedImage blankCard() {
    IndexedImage card(CardWidth, CardHeight, White);
    card.frameRect(0, 0, CardWidth, CardHeight, Black);
    return card;
}

// Looks up the grid "<kind>-<suit name>" and repaints its Black pixels in the suit's ink, so
// hearts and diamonds come out Red.
IndexedImage suitPicture(const ArtLibrary& art, const char* kind, Suit suit) {
    IndexedImage picture = art.grid(std::string(kind) + "-" + suitName(suit));
    picture.replaceColour(Black, inkOf(suit));
    return picture;
}

// The index is built on a transparent card-sized layer, centred on column 6 with the rank from row
// 3 and the pip from row 14. The layer is drawn once as is and once turned, so the bottom-right
// copy is the exact rotation of the top-left one.
void drawCornerIndices(IndexedImage& card, const ArtLibrary& art, int rank, Suit suit) {
    constexpr int IndexCentre = 6, RankTop = 3, PipTop = 14;
    IndexedImage corner(CardWidth, CardHeight);
    IndexedImage letter = art.grid("rank-" + std::to_string(rank));
    letter.replaceColour(Black, inkOf(suit));
    corner.draw(letter, IndexCentre - letter.width / 2, RankTop);
    const IndexedImage pip = suitPicture(art, "index", suit);
    corner.draw(pip, IndexCentre - pip.width / 2, PipTop);
    card.draw(corner, 0, 0);
    card.draw(rotated180(corner), 0, 0);
}

// Card 1 is the Ace of spades, so that is the only Ace in colour, along with every Jack, Queen and
// King.
bool isSixteenColourCard(int card) {
    return card == 1 || rankOf(card) >= 11;
}

// Court ranks come whole from drawCourtCard, which adds its own frame and indices. All other cards
// start blank, get their indices, then the Ace picture or the pips.
IndexedImage drawCardFace(const ArtLibrary& art, int card) {
    const int rank = rankOf(card);
    const Suit suit = suitOf(card);
    if (rank >= 11)
        return drawCourtCard(art, rank, suit, KingPose::Still);
    IndexedImage face = blankCard();
    drawCornerIndices(face, art, rank, suit);
    if (rank == 1)
        drawAce(face, art, suit);
    else
        drawPips(face, art, rank, suit);
    return face;
}

} // namespace artgen
