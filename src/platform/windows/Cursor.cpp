// The system cursors and program cursors loaded from CUR resources.
#include "platform/windows/Cursor.h"

#include "platform/TextCase.h"

#include <cctype>

namespace platform {

Cursor Cursor::arrow() {
    return Cursor("arrow", nullptr);
}

Cursor Cursor::cross() {
    return Cursor("cross", nullptr);
}

Cursor Cursor::wait() {
    return Cursor("wait", nullptr);
}

Cursor Cursor::load(std::string_view resourceName) {
    auto image = std::make_shared<IconImage>(loadCursorImage(resourceName));
    return Cursor(toLowerCase(resourceName), std::move(image));
}

} // namespace platform
