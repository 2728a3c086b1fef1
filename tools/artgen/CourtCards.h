// Jacks, Queens and Kings: a crowned figure in a framed picture, mirrored top and
// bottom, and the King of spades' animation frames.
#pragma once

#include "ArtLibrary.h"
#include "CardFaces.h"
#include "IndexedImage.h"

namespace artgen {

// The King of spades' poses: still on the card itself; the won-game animation shows
// him winking while he lifts his sword, the crown glinting at the top.
enum class KingPose { Still, Lifting, Raised };

IndexedImage drawCourtCard(const ArtLibrary& art, int rank, Suit suit, KingPose pose);

// "13A" or "13B": card 13 with only its face area taken from the posed picture.
IndexedImage drawKingFrame(const ArtLibrary& art, KingPose pose);

// The face area of card 13 that the animation frames may change.
struct FaceArea {
    int left, top, right, bottom; // inclusive
};
inline constexpr FaceArea KingFaceArea{23, 8, 57, 37};

} // namespace artgen
