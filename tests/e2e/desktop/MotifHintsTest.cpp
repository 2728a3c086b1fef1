// What the window manager is told a window offers: a dialog's title bar has a close button
// only, the table window minimises and maximises, a window without a caption has no frame.
#include "platform/desktop/MotifHints.h"

#include <gtest/gtest.h>

namespace platform::desktop {
namespace {

// `Functions` and `Decorations` are bits of the flags word, hints[0]. The others are bits of the
// functions word, hints[1]. Decoration bits appear as bare numbers in the cases.
constexpr std::uint32_t Functions = 1;
constexpr std::uint32_t Decorations = 2;
constexpr std::uint32_t Resize = 2;
constexpr std::uint32_t Move = 4;
constexpr std::uint32_t Minimize = 8;
constexpr std::uint32_t Maximize = 16;
constexpr std::uint32_t Close = 32;

struct HintsCase {
    const char* name;
    NativeWindowInfo info;
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
};

// Sets only these five fields; every other field of the info keeps its default.
NativeWindowInfo describing(bool caption, bool resizable, bool menu, bool minimize, bool maximize) {
    NativeWindowInfo info;
    info.caption = caption;
    info.resizable = resizable;
    info.systemMenu = menu;
    info.minimizeBox = minimize;
    info.maximizeBox = maximize;
    return info;
}

class MotifHintsOf : public testing::TestWithParam<HintsCase> {};

// The hints are read by position: 0 is the flags word, 1 the functions word, 2 the decorations
// word.
TEST_P(MotifHintsOf, OffersWhatTheWindowHas) {
    const MotifHints hints = motifHintsFor(GetParam().info);
    EXPECT_EQ(hints[0], GetParam().flags);
    EXPECT_EQ(hints[1], GetParam().functions);
    EXPECT_EQ(hints[2], GetParam().decorations);
}

// Every captioned window gets Move and Close, even Sizable without a system menu. Bit 4 appears
// only with resizable, 16 only with the system menu, and 32 and 64 only with the minimise and
// maximise boxes. Without a caption, only the decorations flag is set, and all decorations are
// zero.
INSTANTIATE_TEST_SUITE_P(
    Windows, MotifHintsOf,
    testing::Values(
        HintsCase{"Dialog", describing(true, false, true, false, false), Functions | Decorations,
                  Move | Close, 2 | 8 | 16},
        HintsCase{"Table", describing(true, false, true, true, true), Functions | Decorations,
                  Move | Close | Minimize | Maximize, 2 | 8 | 16 | 32 | 64},
        HintsCase{"Sizable", describing(true, true, false, false, false), Functions | Decorations,
                  Move | Close | Resize, 2 | 4 | 8},
        HintsCase{"NoCaption", describing(false, false, false, false, false), Decorations, 0, 0}),
    [](const testing::TestParamInfo<HintsCase>& info) { return info.param.name; });

} // namespace
} // namespace platform::desktop
