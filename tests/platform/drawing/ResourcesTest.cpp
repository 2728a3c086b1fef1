// The embedded resources: found by kind and name regardless of case, and a missing one named.
#include "platform/resources/Resources.h"

#include "platform/drawing/BmpDecoder.h"
#include "platform/resources/IconDecoder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace platform {
namespace {

TEST(ResourcesTest, NamesMatchRegardlessOfCase) {
    // Equal data pointers show that both spellings find the same stored bytes.
    const auto upper = findResource(ResourceKind::Font, "SYSTEM");
    const auto lower = findResource(ResourceKind::Font, "system");
    EXPECT_FALSE(upper.empty());
    EXPECT_EQ(upper.data(), lower.data());
    EXPECT_TRUE(hasResource(ResourceKind::Font, "Fixed"));
}

TEST(ResourcesTest, KindIsPartOfTheName) {
    // A font named SYSTEM exists, but asking for a bitmap of that name must find nothing.
    EXPECT_FALSE(hasResource(ResourceKind::Bitmap, "SYSTEM"));
    EXPECT_THROW(findResource(ResourceKind::Bitmap, "SYSTEM"), std::runtime_error);
}

// load is a plain function pointer. The captureless lambdas in the cases convert to it.
struct MissingCase {
    const char* name;
    void (*load)();
    const char* expected;
};

class MissingResourceTest : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingResourceTest, FailsAtTheCallNamingKindAndName) {
    try {
        GetParam().load();
        FAIL() << "found a resource that does not exist";
    } catch (const std::runtime_error& error) {
        // The message must contain the kind followed by the name in quotes.
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, MissingResourceTest,
    testing::Values(
        MissingCase{"Bitmap", [] { loadBitmap("NOSUCHBMP"); }, "bitmap resource \"NOSUCHBMP\""},
        MissingCase{"BitmapNumber", [] { loadBitmap(987654); }, "bitmap resource \"987654\""},
        MissingCase{"Icon", [] { loadIcon("NOSUCHICON"); }, "icon resource \"NOSUCHICON\""},
        MissingCase{"Cursor", [] { loadCursorImage("NoHand"); }, "cursor resource \"NoHand\""},
        MissingCase{"Script", [] { findResource(ResourceKind::Script, "x"); },
                    "script resource \"x\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourcesTest, EveryEmbeddedBitmapIconAndCursorDecodes) {
    // The artwork in resources/ must be readable by our own decoders.
    for (const auto& name : resourceNames(ResourceKind::Bitmap))
        EXPECT_NO_THROW(loadBitmap(name)) << name;
    for (const auto& name : resourceNames(ResourceKind::Icon))
        EXPECT_NO_THROW(loadIcon(name)) << name;
    for (const auto& name : resourceNames(ResourceKind::Cursor))
        EXPECT_NO_THROW(loadCursorImage(name)) << name;
}

} // namespace
} // namespace platform
