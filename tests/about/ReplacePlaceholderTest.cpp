// Filling placeholders: every occurrence, the text around them kept, and the 255-character
// limit.
#include "about/ReplacePlaceholder.h"

#include <gtest/gtest.h>
#include <string>

namespace mero {
namespace {

struct ReplaceCase {
    const char* name;
    std::string text;
    std::string placeholder;
    std::string replacement;
    std::string expected;
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

class ReplacePlaceholderCases : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplacePlaceholderCases, ReplacesEveryOccurrenceAndKeepsTheRest) {
    const ReplaceCase& c = GetParam();
    std::string text = c.text;
    // Edits the string in place, which is why the test copies the case's text first.
    replacePlaceholder(text, c.placeholder, c.replacement);
    EXPECT_EQ(text, c.expected);
}

// 250 characters leave room for 5 more before 255, so "Merovantile" is cut to "Merov".
const std::string Long250(250, 'x');

// In GrowingRepeatsStopAt255, 100 tildes and three ~cy~ make 112 characters. Three replacements of
// 60 make 280, which is cut to 100 tildes and 155 z. LongInputCutTo255 shows the cut applies with
// no placeholder present. FormedByTheRemoval needs a fresh search from the start, because removing
// the inner ~pn~ joins a new one. ReplacementHoldingThePlaceholder needs the search to resume past
// each insertion.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReplacePlaceholderCases,
    ::testing::Values(
        ReplaceCase{"Middle", "~pn~ version ~vn~", "~pn~", "Merovantile Solitaire",
                    "Merovantile Solitaire version ~vn~"},
        ReplaceCase{"AtTheEndFollowedByOneLastCharacter", "Copyright ~cy~.", "~cy~", "1991",
                    "Copyright 1991."},
        ReplaceCase{"WholeText", "~vn~", "~vn~", "1.12", "1.12"},
        ReplaceCase{"Repeated", "~pn~ and ~pn~, ~pn~!", "~pn~", "Mero", "Mero and Mero, Mero!"},
        ReplaceCase{"Adjacent", "~cy~~cy~", "~cy~", "1991", "19911991"},
        ReplaceCase{"NotThere", "no placeholder here", "~pn~", "Mero", "no placeholder here"},
        ReplaceCase{"OtherPlaceholdersLeftAlone", "~pn~ ~vn~ ~cy~", "~vn~", "1.12",
                    "~pn~ 1.12 ~cy~"},
        ReplaceCase{"EmptyReplacement", "a~pn~b", "~pn~", "", "ab"},
        // Searching again from the start finds a placeholder that the removal put together.
        ReplaceCase{"FormedByTheRemoval", "~p~pn~n~", "~pn~", "", ""},
        ReplaceCase{"EmptyPlaceholderChangesNothing", "text", "", "x", "text"},
        // A replacement holding the placeholder is put in once, not for ever.
        ReplaceCase{"ReplacementHoldingThePlaceholder", "a~pn~b~pn~", "~pn~", "<~pn~>",
                    "a<~pn~>b<~pn~>"},
        ReplaceCase{"CutTo255Characters", Long250 + "~pn~", "~pn~", "Merovantile",
                    Long250 + "Merov"},
        ReplaceCase{"LongInputCutTo255", std::string(300, 'y'), "~pn~", "x", std::string(255, 'y')},
        ReplaceCase{"GrowingRepeatsStopAt255", std::string(100, '~') + "~cy~~cy~~cy~", "~cy~",
                    std::string(60, 'z'), std::string(100, '~') + std::string(155, 'z')}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

} // namespace
} // namespace mero
