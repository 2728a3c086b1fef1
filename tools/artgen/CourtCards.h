// Jacks, Queens and Kings: double-ended figures in a framed picture, and the King of
// spades' animation frames.
#pragma once

#include "ArtLibrary.h"
#include "CardFaces.h"
#include "IndexedImage.h"

namespace artgen {

// The King of spades' poses: still on the card itself; the won-game animation shows
// him winking with a smile as he lifts his sword, then laughing as he swings it out,
// flashing, the crown glinting.
enum class KingPose { Still, Winking, Laughing };

IndexedImage drawCourtCard(const ArtLibrary& art, int rank, Suit suit, KingPose pose);

// "13A" or "13B": card 13 with only its face area taken from the posed picture.
IndexedImage drawKingFrame(const ArtLibrary& art, KingPose pose);

// The face area of card 13 that the animation frames may change.
struct FaceArea {
    int left, top, right, bottom; // inclusive
};
inline constexpr FaceArea KingFaceArea{23, 8, 57, 37};

} // namespace artgen
