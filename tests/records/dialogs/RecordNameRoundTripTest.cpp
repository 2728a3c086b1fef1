// A record holder's name as a player types it, through the records file and a restart into
// the Records dialog: the file keeps the name's bytes, and every character that has a glyph
// (in the system font or in the fallback) is drawn as that glyph, never as the box.
#include "platform/drawing/Font.h"
#include "platform/drawing/TextLayout.h"
#include "platform/headless/Harness.h"
#include "records/RecordPrompt.h"
#include "records/RecordsDialog.h"
#include "records/RecordsFileStorage.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace mero {
namespace {

constexpr int EasyFastestTimeControl = 119;

struct NameCase {
    const char* label;
    const char* typed;       // UTF-8, as the desktop or the page delivers typed text
    const char* storedBytes; // the holder field's bytes in the file
    int boxes;               // characters no font has
};

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Places in the picture's rectangle where the box that stands for a missing character is
// drawn in black: every pixel of its cell matches, ink and paper.
int boxesDrawn(const platform::Bitmap& picture, const platform::Rect& area) {
    const platform::Font& font = platform::Font::system();
    const char32_t missing = 0xE000;
    const int width = font.advance(missing);
    const int height = font.metrics().tmHeight;
    const platform::Font::Cell box = font.cell(missing);
    int found = 0;
    for (int top = area.top; top + height <= area.bottom; ++top) {
        for (int left = area.left; left + width <= area.right; ++left) {
            bool same = true;
            for (int y = 0; y < height && same; ++y) {
                for (int x = 0; x < width && same; ++x) {
                    const bool ink = picture.pixel(left + x, top + y) == platform::colors::Black;
                    same = ink == box.inked(x, y);
                }
            }
            found += same ? 1 : 0;
        }
    }
    return found;
}

class RecordNameRoundTrip : public testing::TestWithParam<NameCase> {
protected:
    platform::headless::HarnessOptions options() const {
        platform::headless::HarnessOptions options;
        options.startTime = {1992, 7, 4, 9, 30, 0, 0};
        options.programDirectory = folder.path().string();
        return options;
    }
    std::string recordsPath() const { return folder.file("MEROPAT.DAT"); }

    testing_support::TemporaryDirectory folder;
};

TEST_P(RecordNameRoundTrip, IsStoredAsTypedAndDrawnWithoutBoxesAfterARestart) {
    {
        platform::headless::Harness harness(options());
        ASSERT_TRUE(harness.start([] { return std::make_unique<platform::Window>(); }));
        RecordsFile records = defaultRecordsFile();
        harness.whenUnanswered([&](platform::Window&) {
            harness.type(GetParam().typed);
            harness.answer("OK");
        });
        askRecordHolder(*harness.mainWindow(), records.levels[Easy], 95);
        ASSERT_TRUE(saveRecordsFile(records, recordsPath()));
    }
    const std::string expected = std::string(GetParam().storedBytes) + " 7-4-92";
    const std::string bytes = fileBytes(recordsPath());
    EXPECT_NE(bytes.find(static_cast<char>(expected.size()) + expected), std::string::npos)
        << "the file lacks the holder's bytes";

    platform::headless::Harness harness(options());
    ASSERT_TRUE(harness.start([] { return std::make_unique<platform::Window>(); }));
    RecordsFile records = loadRecordsFile(recordsPath());
    int boxes = -1;
    std::string shown;
    harness.whenUnanswered([&](platform::Window& dialog) {
        for (platform::Window* control : dialog.children()) {
            if (control->id() != EasyFastestTimeControl)
                continue;
            shown = control->text();
            const platform::Point at = dialog.screenToClient(control->clientToScreen({0, 0}));
            const platform::Rect area = control->clientRect();
            boxes = boxesDrawn(harness.clientPicture(dialog),
                               {at.x, at.y, at.x + area.width(), at.y + area.height()});
        }
        harness.answer("OK");
    });
    runRecordsDialog(*harness.mainWindow(), records);
    EXPECT_EQ(shown, std::string("95 seconds: ") + GetParam().typed + " 7-4-92");
    EXPECT_EQ(boxes, GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecordNameRoundTrip,
    testing::Values(
        NameCase{"Ascii", "Pat O'Neil", "Pat O'Neil", 0},
        NameCase{"Windows1252Letters", "Zo\u00EB \u00C5ngstr\u00F6m", "Zo\xEB \xC5ngstr\xF6m", 0},
        NameCase{"Windows1252Punctuation", "\u201E\u0160\u201C \u2013 \u0152 \u20AC\u2122",
                 "\x84\x8A\x93 \x96 \x8C \x80\x99", 0},
        NameCase{"Greek", "\u039A\u03B1\u03BB\u03BB\u03B9\u03CC\u03C0\u03B7",
                 "\u039A\u03B1\u03BB\u03BB\u03B9\u03CC\u03C0\u03B7", 0},
        NameCase{"Cyrillic", "\u0416\u0430\u043D\u043D\u0430", "\u0416\u0430\u043D\u043D\u0430", 0},
        NameCase{"LatinExtendedAndCyrillic", "\u0141ukasz \u017Ba\u0142\u0119",
                 "\u0141ukasz \u017Ba\u0142\u0119", 0},
        NameCase{"Hebrew", "\u05D3\u05D5\u05D3 \u05DC\u05D5\u05D9",
                 "\u05D3\u05D5\u05D3 \u05DC\u05D5\u05D9", 0},
        NameCase{"NoFontHasIt", "Ace \U0001F0A1", "Ace \U0001F0A1", 1}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace mero
