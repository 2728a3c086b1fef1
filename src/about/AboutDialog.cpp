// Setting up the about box.
#include "about/AboutDialog.h"

#include "about/FishButton.h"
#include "about/ReplacePlaceholder.h"

namespace mero {

namespace {

// Keeps at most maxLength characters; a shorter text comes back whole, because substr clips the
// count at the text's end.
std::string cut(std::string_view text, std::size_t maxLength) {
    return std::string(text.substr(0, maxLength));
}

} // namespace

AboutDialog::AboutDialog(platform::Window& parent, std::string_view productName,
                         std::string_view versionText, std::string_view yearText)
    : CentredDialog(parent, AboutTemplate), productName_(cut(productName, MaxProductNameLength)),
      versionText_(cut(versionText, MaxVersionTextLength)),
      yearText_(cut(yearText, MaxYearTextLength)) {
    // This is the flag the fish button sets when clicked, so a value read after this box closes
    // can only come from this box.
    fishPressed = false;
}

void AboutDialog::onInitDialog() {
    // The base set-up runs first, so the box is already centred over its parent before its texts
    // are filled.
    CentredDialog::onInitDialog();
    for (int id : PlaceholderTextIds) {
        std::string text = cut(itemText(id), MaxTextLength);
        // The fills run in this order over text that is already filled, so a product name holding
        // "~vn~" would itself get the version put in.
        replacePlaceholder(text, ProductNamePlaceholder, productName_);
        replacePlaceholder(text, VersionPlaceholder, versionText_);
        replacePlaceholder(text, YearPlaceholder, yearText_);
        setItemText(id, std::move(text));
    }
}

} // namespace mero
