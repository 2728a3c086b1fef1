// The about box's run: the box itself, then the pages while the reader asks for more.
#include "about/AboutBox.h"

#include "about/AboutDialog.h"
#include "about/FishButton.h"

namespace mero {

namespace {

int runPage(platform::Window& parent, const char* templateName) {
    CentredDialog page(parent, templateName);
    return page.exec();
}

} // namespace

void showAboutBox(platform::Window& parent) {
    {
        AboutDialog about(parent, AboutProductName, AboutVersionText, AboutYearText);
        about.exec();
    }
    if (!fishPressed) {
        return;
    }
    for (const char* page : LeadingOnPages) {
        if (runPage(parent, page) != LeadOnResult) {
            return;
        }
    }
    runPage(parent, InvitationPage);
    runPage(parent, WelcomePage);
}

} // namespace mero
