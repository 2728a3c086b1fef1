// Windows BMP decoding (being written).
#include "platform/BmpDecoder.h"

#include "platform/Resources.h"

#include <stdexcept>

namespace platform {

Bitmap decodeBmp(std::span<const std::uint8_t> file) {
    if (file.size() < 54)
        throw std::runtime_error("BMP: file too short");
    throw std::runtime_error("BMP: not decoded yet");
}

// Finds the bitmap resource by name and passes its bytes to decodeBmp; the overload below does the
// same for a numbered resource.
Bitmap loadBitmap(std::string_view name) {
    return decodeBmp(findResource(ResourceKind::Bitmap, name));
}

Bitmap loadBitmap(int number) {
    return decodeBmp(findResource(ResourceKind::Bitmap, number));
}

} // namespace platform
