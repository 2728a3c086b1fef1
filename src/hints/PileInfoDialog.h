// The pile sequence dialog: by how much a foundation counts, and its thirteen ranks with the
// one it needs next underlined.
#pragma once

#include "platform/windows/Dialog.h"

#include <cstdint>
#include <string>

namespace mero {

inline constexpr const char* PileInfoTemplate = "HINT";
inline constexpr int PileHeadlineId = 101;
inline constexpr int PileSequenceId = 102;

class PileInfoDialog : public platform::Dialog {
public:
    // For foundation `step` (1 … 4) holding `cardCount` cards (1 … 12).
    PileInfoDialog(platform::Window& parent, int step, int cardCount);

    std::uint8_t step = 0;
    std::uint8_t cardCount = 0;
    // The transfer buffer: the texts of the two statics, which keep their prefix handling so
    // that the ampersand underlines the next rank.
    std::string headline;
    std::string sequence;
};

} // namespace mero
