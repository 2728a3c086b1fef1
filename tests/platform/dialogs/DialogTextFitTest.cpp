// Every static text of every dialog template shows whole in the dialog built from it: each
// line it is laid out in fits the control's width, and the lines fit its height.
#include "platform/drawing/Font.h"
#include "platform/drawing/TextLayout.h"
#include "platform/help/HelpSearchDialog.h"
#include "platform/resources/ProgramScript.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/StaticControl.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Only controls of class STATIC count, by sameResourceName, and among them only those that are not
// icons and have text.
bool isStaticText(const DialogControlLayout& control) {
    return sameResourceName(control.className, "STATIC") &&
           (control.style & SS_KIND_MASK) != SS_ICON && !control.text.empty();
}

// Each text is laid out in the system font at its control's width, using the format its style
// gives; every line must fit that width, the lines times the font height must fit the control's
// height, and the control must lie horizontally inside the client area.
void expectTextsShowWhole(const DialogTemplate& dialogTemplate) {
    const Font& font = Font::system();
    const int lineHeight = font.metrics().tmHeight;
    const DialogLayout layout = dialogLayout(dialogTemplate);
    for (const DialogControlLayout& control : layout.controls) {
        if (!isStaticText(control)) {
            continue;
        }
        const Rect& place = control.place;
        const auto lines =
            layoutText(font, control.text,
                       staticTextFormat(control.style, place.height(), lineHeight), place.width());
        for (const TextLine& line : lines) {
            EXPECT_LE(line.width, place.width())
                << layout.name << " control " << control.id << ": \"" << control.text << "\"";
        }
        EXPECT_LE(static_cast<int>(lines.size()) * lineHeight, place.height())
            << layout.name << " control " << control.id << " needs " << lines.size() << " lines: \""
            << control.text << "\"";
        EXPECT_GE(place.left, 0) << layout.name << " control " << control.id;
        EXPECT_LE(place.right, layout.client.width()) << layout.name << " control " << control.id;
    }
}

TEST(DialogTexts, EveryStaticTextOfTheProgramsTemplatesShowsWhole) {
    // Without this assertion, an empty template list would let the loop pass without checking
    // anything.
    ASSERT_FALSE(programScript().dialogs.empty());
    for (const DialogTemplate& dialogTemplate : programScript().dialogs) {
        expectTextsShowWhole(dialogTemplate);
    }
}

TEST(DialogTexts, EveryStaticTextOfTheHelpSearchShowsWhole) {
    expectTextsShowWhole(helpSearchTemplate());
}

} // namespace
} // namespace platform
