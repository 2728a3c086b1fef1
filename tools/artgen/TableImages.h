// The table's other pictures: pile bases, the frame mask, the game-over panel and the
// four small suit symbols.
#pragma once

#include "ArtLibrary.h"
#include "IndexedImage.h"

namespace artgen {

// A 62 x 88 black frame around one colour ("WPILE", "GPILE", "BORDER").
IndexedImage drawPileBase(std::uint8_t inside);

IndexedImage drawGameOver(const ArtLibrary& art);

} // namespace artgen
