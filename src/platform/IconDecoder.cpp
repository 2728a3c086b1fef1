// Windows ICO and CUR decoding (being written).
#include "platform/IconDecoder.h"

#include "platform/Resources.h"

#include <stdexcept>

namespace platform {

IconImage decodeIcon(std::span<const std::uint8_t>) {
    throw std::runtime_error("ICO: not decoded yet");
}

IconImage decodeCursor(std::span<const std::uint8_t>) {
    throw std::runtime_error("CUR: not decoded yet");
}

IconImage loadIcon(std::string_view name) {
    return decodeIcon(findResource(ResourceKind::Icon, name));
}

IconImage loadCursorImage(std::string_view name) {
    return decodeCursor(findResource(ResourceKind::Cursor, name));
}

} // namespace platform
