// The pile sequence dialog and its two texts.
#include "hints/PileInfoDialog.h"

#include "hints/HintRowText.h"

namespace mero {

PileInfoDialog::PileInfoDialog(platform::Window& parent, int step, int cardCount)
    : platform::Dialog(&parent, PileInfoTemplate), step(static_cast<std::uint8_t>(step)),
      cardCount(static_cast<std::uint8_t>(cardCount)), headline(pileSequenceHeadline(step)),
      sequence(pileSequenceText(step, cardCount)) {
    bindTransfer(PileHeadlineId, &headline);
    bindTransfer(PileSequenceId, &sequence);
}

} // namespace mero
