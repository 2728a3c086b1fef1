// The system cursors and program cursors loaded from CUR resources.
#include "platform/Cursor.h"

#include <cctype>

namespace platform {

Cursor Cursor::arrow() {
    return Cursor("arrow", nullptr);
}

Cursor Cursor::cross() {
    return Cursor("cross", nullptr);
}

Cursor Cursor::load(std::string_view resourceName) {
    auto image = std::make_shared<IconImage>(loadCursorImage(resourceName));
    std::string name;
    for (char c : resourceName) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return Cursor(std::move(name), std::move(image));
}

} // namespace platform
