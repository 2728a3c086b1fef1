// Making the italic font from the current font's face and metrics.
#include "about/ItalicFont.h"

namespace mero {

platform::Font makeItalicFont(const platform::DeviceContext& dc) {
    const platform::TextMetrics metrics = dc.textMetrics();
    platform::LogFont logFont;
    logFont.height = metrics.tmHeight;
    logFont.weight = metrics.tmWeight;
    logFont.italic = true;
    logFont.charSet = metrics.tmCharSet;
    logFont.faceName = dc.textFace();
    return platform::Font::createFont(logFont);
}

} // namespace mero
