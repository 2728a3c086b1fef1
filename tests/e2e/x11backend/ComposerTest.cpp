// Dead keys composed into the characters they make, by the locale's compose tables.
#include "platform/x11/Composer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

namespace platform::x11 {
namespace {

// One key press: its key symbol and the text it gives alone, both handed to Composer::type.
struct Typed {
    std::uint32_t keySym;
    const char* alone; // what the key types by itself
};

struct ComposeCase {
    const char* name;
    std::vector<Typed> keys;
    // One entry per key, in order. An empty string is a key that types nothing at that step, such
    // as a dead key starting a sequence.
    std::vector<std::string> texts; // what each key types
};

class Composing : public testing::TestWithParam<ComposeCase> {
protected:
    void SetUp() override {
        // The compose table is chosen by locale, so LC_ALL is set before the context is made, and
        // the expected characters come from the English UTF-8 table.
        setenv("LC_ALL", "en_US.UTF-8", 1);
        context_.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
        ASSERT_TRUE(context_);
    }
    struct ContextDeleter {
        void operator()(xkb_context* context) const { xkb_context_unref(context); }
    };
    std::unique_ptr<xkb_context, ContextDeleter> context_;
};

TEST_P(Composing, TypesWhatTheKeysMakeTogether) {
    // A new Composer for each case, so no pending sequence carries over from another case.
    Composer composer(context_.get());
    std::vector<std::string> texts;
    for (const Typed& key : GetParam().keys) {
        texts.push_back(composer.type(key.keySym, key.alone));
    }
    EXPECT_EQ(texts, GetParam().texts);
}

// Traced: dead_acute returns "" while the sequence waits, then e returns é. A Shift between the
// dead key and U neither types nor breaks the sequence.
INSTANTIATE_TEST_SUITE_P(
    Keys, Composing,
    testing::Values(
        ComposeCase{"PlainKeysTypeThemselves", {{XKB_KEY_a, "a"}, {XKB_KEY_b, "b"}}, {"a", "b"}},
        ComposeCase{"AcuteThenE", {{XKB_KEY_dead_acute, ""}, {XKB_KEY_e, "e"}}, {"", "\u00e9"}},
        ComposeCase{"AShiftInTheMiddleIsNoStep",
                    {{XKB_KEY_dead_diaeresis, ""}, {XKB_KEY_Shift_L, ""}, {XKB_KEY_U, "U"}},
                    {"", "", "\u00dc"}},
        ComposeCase{"AfterAComposedKeyPlainKeysTypeAgain",
                    {{XKB_KEY_dead_grave, ""}, {XKB_KEY_a, "a"}, {XKB_KEY_b, "b"}},
                    {"", "\u00e0", "b"}},
        ComposeCase{"ComposeKeySequence",
                    {{XKB_KEY_Multi_key, ""}, {XKB_KEY_o, "o"}, {XKB_KEY_slash, "/"}},
                    {"", "", "\u00f8"}}),
    [](const testing::TestParamInfo<ComposeCase>& info) { return info.param.name; });

} // namespace
} // namespace platform::x11
