// Case folding of ASCII names.
#include "platform/TextCase.h"

#include <algorithm>

namespace platform {
namespace {

// Folds only A to Z; the bytes of multi-byte UTF-8 characters and all other values come back
// unchanged.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Texts of different byte lengths never match, so "Abc" equals "aBC" but not "abc ".
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

std::string toLowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

} // namespace platform
