// Placeholder replacement with the search started again from the beginning each time.
#include "about/ReplacePlaceholder.h"

namespace mero {

void replacePlaceholder(std::string& text, std::string_view placeholder,
                        std::string_view replacement) {
    if (text.size() > MaxTextLength) {
        text.resize(MaxTextLength);
    }
    if (placeholder.empty()) {
        return;
    }
    // A replacement holding the placeholder would be found again at the same place for ever;
    // then the search goes on after what was put in instead.
    const bool replacementHoldsPlaceholder = replacement.find(placeholder) != std::string::npos;
    std::size_t searchFrom = 0;
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, searchFrom)) {
        text.replace(at, placeholder.size(), replacement);
        if (text.size() > MaxTextLength) {
            text.resize(MaxTextLength);
        }
        searchFrom = replacementHoldsPlaceholder ? at + replacement.size() : 0;
    }
}

} // namespace mero
