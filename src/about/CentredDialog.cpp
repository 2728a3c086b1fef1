// The centred dialog's set-up.
#include "about/CentredDialog.h"

#include "about/CentreOverParent.h"

namespace mero {

CentredDialog::CentredDialog(platform::Window& parent, std::string_view templateName)
    : Dialog(&parent, templateName) {}

void CentredDialog::onInitDialog() {
    // The platform's set-up runs before the move, so the dialog already exists when its rect is
    // read.
    Dialog::onInitDialog();
    centreOverParent(*this, *parent());
}

} // namespace mero
