// The status line's notice text fits the span of the six waste columns.
#include "window/NoticeText.h"

#include "platform/drawing/Font.h"
#include "platform/drawing/TextLayout.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

TEST(NoticeText, FitsInThreeHundredNinetySevenPixelsOfTheSystemFont) {
    const int width =
        platform::measureText(platform::Font::system(), platform::decodeUtf8(mero::NoticeText));
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 397);
}

TEST(NoticeText, IsOneLineOfPlainText) {
    for (const char c : std::string_view(mero::NoticeText)) {
        EXPECT_NE(c, '\n');
        EXPECT_NE(c, '&') << "a prefix character would underline the next letter";
    }
}

} // namespace
