// Pictures of the about box and the program's icons and cursor: the membership logo,
// the fish button faces, the card-fan icons, the fish and cross icons and the hand.
#pragma once

#include "ArtLibrary.h"
#include "IndexedImage.h"

namespace artgen {

// 210 x height in black and white: an emblem on the left, room for the words on the right.
IndexedImage drawMemberLogo(int height);

// 36 x 28 on light grey; pressed is shifted down and right with its edges turned.
IndexedImage drawFishFace(bool pressed);

// 32 x 32 icons; transparent pixels are the icon's mask.
IndexedImage drawCardFanIcon(const ArtLibrary& art, bool onFelt);
IndexedImage drawFishIcon();
IndexedImage drawCrossIcon();

} // namespace artgen
