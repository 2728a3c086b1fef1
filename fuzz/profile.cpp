// The user's profile: any file text gives the date settings without a crash, and the
// separator is at most one whole character of valid UTF-8.
#include "platform/Profile.h"

#include "FuzzCheck.h"
#include "platform/TextEncoding.h"
#include "records/DateText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> order = platform::profileEntry(text, "intl", "iDate")) {
        platform::profileNumber(*order);
    }
    std::optional<std::string> separator = platform::profileEntry(text, "intl", "sDate");
    if (separator) {
        separator = platform::textFromStoredBytes(*separator);
        MERO_FUZZ_CHECK(platform::isUtf8(*separator));
    }
    const std::string first = mero::dateSeparatorFrom(separator);
    MERO_FUZZ_CHECK(platform::characterCount(first) <= 1);
    MERO_FUZZ_CHECK(!separator || separator->starts_with(first));
    return 0;
}
