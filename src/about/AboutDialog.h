// The about box: product name and version, notice and contact lines with their placeholders
// filled in, the membership logo and the fish button that leads on to the follow-on pages.
#pragma once

#include "about/AboutControlClasses.h"
#include "about/CentredDialog.h"

#include <array>
#include <string>
#include <string_view>

namespace mero {

inline constexpr const char* AboutTemplate = "ABOUT";
inline constexpr const char* ProductNamePlaceholder = "~pn~";
inline constexpr const char* VersionPlaceholder = "~vn~";
inline constexpr const char* YearPlaceholder = "~cy~";
// The texts whose placeholders are filled, in the order they are filled.
inline constexpr std::array<int, 4> PlaceholderTextIds = {202, 203, 205, 206};

inline constexpr std::size_t MaxProductNameLength = 30;
inline constexpr std::size_t MaxVersionTextLength = 10;
inline constexpr std::size_t MaxYearTextLength = 10;

// The control classes come first among the bases, so that they are registered before the
// dialog's controls are made from the template and withdrawn only after the controls are gone.
class AboutDialog : private AboutControlClasses, public CentredDialog {
public:
    // Clears fishPressed. Texts longer than their maximum lengths are cut.
    AboutDialog(platform::Window& parent, std::string_view productName,
                std::string_view versionText, std::string_view yearText);

    void onInitDialog() override;

    const std::string& productName() const { return productName_; }
    const std::string& versionText() const { return versionText_; }
    const std::string& yearText() const { return yearText_; }

private:
    std::string productName_;
    std::string versionText_;
    std::string yearText_;
};

} // namespace mero
