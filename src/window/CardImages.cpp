// Card faces, named images and the changing card back, each loaded from the resources when
// it is drawn and released right after, on a device context taken for the one drawing.
#include "platform/drawing/BmpDecoder.h"
#include "platform/windows/WindowDC.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

namespace {

constexpr std::string_view WhitePileImage = "WPILE";
constexpr std::string_view GreenPileImage = "GPILE";
constexpr const char* RedCardFrame = "BORDER";
constexpr const char* GameOverImage = "GAMEOVER";
constexpr int BackCount = 8;

void copyImage(platform::DeviceContext& dc, const platform::Bitmap& image, int x, int y) {
    dc.bitBlt(x, y, image.width(), image.height(), image, 0, 0, platform::RasterOp::SrcCopy);
}

} // namespace

platform::Bitmap TableWindow::loadCardBitmap(platform::DeviceContext&, Card card) const {
    platform::Bitmap face = platform::loadBitmap(card);
    const char suit = suitLetterOf(card);
    if (suit == 'H' || suit == 'D') {
        // The red cards' frame is red in the resource; AND with the black-framed white mask
        // makes it black and leaves everything inside as it is.
        const platform::Bitmap frame = platform::loadBitmap(RedCardFrame);
        platform::DeviceContext faceContext(face);
        faceContext.bitBlt(0, 0, frame.width(), frame.height(), frame, 0, 0,
                           platform::RasterOp::SrcAnd);
    }
    return face;
}

void TableWindow::drawCardImage(Card card, int x, int y) {
    platform::WindowDC dc = getDC();
    const platform::Bitmap face = loadCardBitmap(dc, card);
    copyImage(dc, face, x, y);
}

void TableWindow::drawNamedImage(std::string_view name, int x, int y) {
    if (name == WhitePileImage && settings().greenBackground) {
        name = GreenPileImage;
    }
    platform::WindowDC dc = getDC();
    const platform::Bitmap image = platform::loadBitmap(name);
    copyImage(dc, image, x, y);
}

void TableWindow::drawSlot(const CardSlot& slot) {
    if (slot.isCard) {
        drawCardImage(slot.card, slot.x, slot.y);
    } else {
        drawNamedImage(slot.imageName, slot.x, slot.y);
    }
}

void TableWindow::drawGameOver() {
    drawNamedImage(GameOverImage, layout_.gameOverX, layout_.gameOverY);
}

void TableWindow::changeBack() {
    if (!settings().changingDeck) {
        backIndex_ = 1;
    } else if (backIndex_ >= BackCount) {
        backIndex_ = 1;
    } else {
        ++backIndex_;
    }
    backName_ = std::string("BACK1") + static_cast<char>('A' + backIndex_ - 1);
    nextBackChange_ =
        elapsed() + FirstBackChangeSeconds + random().randomBelow(BackChangeSpreadSeconds);
    if (!game().stock().empty()) {
        const Pile stock = pileOf(PileId::Stock);
        drawNamedImage(backName_, stock.x, stock.y);
    }
}

} // namespace mero
