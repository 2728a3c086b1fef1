// The dragged card's image: picked up from the screen with what lies beneath it, and moved
// over the table by putting back the save-under, so that nothing is repainted or flickers.
#include "platform/EventLog.h"
#include "platform/drawing/BmpDecoder.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/windows/Cursor.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowDC.h"
#include "window/TableWindow.h"

#include <string>

namespace mero {

namespace {

constexpr const char* HandCursorName = "HAND";
constexpr std::string_view WhitePileImage = "WPILE";
constexpr std::string_view GreenPileImage = "GPILE";

platform::Rect imageRect(int x, int y) {
    return {x, y, x + CardWidth, y + CardHeight};
}

// What the table shows beneath a pile's top card: the table colour, then the part of the
// card below that shows past the pile's offset, or the pile's base.
platform::Bitmap composeSaveUnder(const TableWindow& window, platform::DeviceContext& screen,
                                  const Pile& pile) {
    platform::Bitmap under(CardWidth, CardHeight);
    platform::DeviceContext context(under);
    {
        const platform::SelectedBrush brush(context, platform::solidBrush(window.background()));
        const platform::SelectedPen pen(context, platform::solidPen(window.background(), 2));
        context.setDrawMode(platform::DrawMode::CopyPen);
        context.rectangle(0, 0, CardWidth, CardHeight);
    }
    const CardSlot& below = pile.slots[pile.count - 1];
    if (below.isCard) {
        const platform::Bitmap face = window.loadCardBitmap(screen, below.card);
        context.bitBlt(0, 0, CardWidth - pile.dx, CardHeight - pile.dy, face, pile.dx, pile.dy,
                       platform::RasterOp::SrcCopy);
    } else {
        std::string_view name = below.imageName;
        if (name == WhitePileImage && window.settings().greenBackground) {
            name = GreenPileImage;
        }
        const platform::Bitmap base = platform::loadBitmap(name);
        context.bitBlt(0, 0, CardWidth, CardHeight, base, 0, 0, platform::RasterOp::SrcCopy);
    }
    return under;
}

} // namespace

void TableWindow::beginDrag(platform::Point press) {
    drag_.dragging = true;
    setCapture();
    if (settings().handCursor) {
        setCursor(platform::Cursor::load(HandCursorName));
    }
    const Pile pile = pileOf(*game().selection);
    const CardSlot& slot = topSlot(pile);
    drag_.imageX = slot.x;
    drag_.imageY = slot.y;
    drag_.grabX = static_cast<std::int16_t>(press.x - slot.x);
    drag_.grabY = static_cast<std::int16_t>(press.y - slot.y);
    drag_.startX = slot.x;
    drag_.startY = slot.y;

    platform::WindowDC screen = getDC();
    drag_.cardImage = platform::Bitmap(CardWidth, CardHeight);
    platform::DeviceContext(drag_.cardImage)
        .bitBlt(0, 0, CardWidth, CardHeight, screen, slot.x, slot.y, platform::RasterOp::SrcCopy);
    drag_.saveUnder = composeSaveUnder(*this, screen, pile);
    setDrawingCover(&drag_);
}

void TableWindow::moveDragImage(int x, int y) {
    const platform::Rect oldPlace = imageRect(drag_.imageX, drag_.imageY);
    platform::Rect overlap;
    const bool overlaps = platform::intersectRect(overlap, oldPlace, imageRect(x, y));
    const bool moved = x != drag_.imageX || y != drag_.imageY;

    const platform::CoverSuspended ownDrawing(*this);
    platform::WindowDC screen = getDC();
    platform::Bitmap newSaveUnder(CardWidth, CardHeight);
    {
        platform::DeviceContext memory(newSaveUnder);
        memory.bitBlt(0, 0, CardWidth, CardHeight, screen, x, y, platform::RasterOp::SrcCopy);
        if (overlaps) {
            // Where the new place overlaps the old, the screen shows the card: the old
            // save-under knows the table there.
            memory.bitBlt(overlap.left - x, overlap.top - y, overlap.width(), overlap.height(),
                          drag_.saveUnder, overlap.left - drag_.imageX, overlap.top - drag_.imageY,
                          platform::RasterOp::SrcCopy);
        }
    }
    screen.bitBlt(x, y, CardWidth, CardHeight, drag_.cardImage, 0, 0, platform::RasterOp::SrcCopy);
    if (overlaps) {
        // Putting the old save-under back must not wipe the card just drawn: its overlapping
        // piece takes the card's new picture first, so that piece is redrawn with itself.
        platform::DeviceContext(drag_.saveUnder)
            .bitBlt(overlap.left - drag_.imageX, overlap.top - drag_.imageY, overlap.width(),
                    overlap.height(), screen, overlap.left, overlap.top,
                    platform::RasterOp::SrcCopy);
    }
    screen.bitBlt(drag_.imageX, drag_.imageY, CardWidth, CardHeight, drag_.saveUnder, 0, 0,
                  platform::RasterOp::SrcCopy);

    drag_.saveUnder = std::move(newSaveUnder);
    drag_.imageX = static_cast<std::int16_t>(x);
    drag_.imageY = static_cast<std::int16_t>(y);
    if (moved) {
        platform::logEvent("dragimage " + std::to_string(x) + " " + std::to_string(y));
    }
}

} // namespace mero
