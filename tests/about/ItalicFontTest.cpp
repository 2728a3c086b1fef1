// The italic copy of a device context's font: the same face, height and weight, slanted.
#include "about/ItalicFont.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

struct FontCase {
    const char* name;
    platform::LogFont source;
    friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }
};

class ItalicFontCases : public ::testing::TestWithParam<FontCase> {};

TEST_P(ItalicFontCases, KeepsFaceHeightAndWeightAndSlants) {
    const platform::Font source = platform::Font::createFont(GetParam().source);
    // An 8 by 8 bitmap is only there to give the device context a target; makeItalicFont reads the
    // font selected in it.
    platform::Bitmap target(8, 8);
    platform::DeviceContext dc(target);
    dc.setFont(source);

    const platform::Font italic = makeItalicFont(dc);

    // Only italic may differ; face, bold, height and weight must all match the source.
    EXPECT_TRUE(italic.italic());
    EXPECT_EQ(italic.faceName(), source.faceName());
    EXPECT_EQ(italic.bold(), source.bold());
    EXPECT_EQ(italic.metrics().tmHeight, source.metrics().tmHeight);
    EXPECT_EQ(italic.metrics().tmWeight, source.metrics().tmWeight);
    // makeItalicFont must leave the context's selected font as it was.
    EXPECT_EQ(dc.font(), source) << "the context keeps its own font";
}

// Beside the System baseline, one case changes only the weight (400 to 700) and the other only the
// face name.
INSTANTIATE_TEST_SUITE_P(Fonts, ItalicFontCases,
                         ::testing::Values(FontCase{"System", {16, 400, false, 0, "System"}},
                                           FontCase{"SystemBold", {16, 700, false, 0, "System"}},
                                           FontCase{"Fixed", {16, 400, false, 0, "Fixed"}}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace mero
