/*
 * Turns the layer's cursors into X cursors, made on first request and cached by the cursor's name
 * until destruction, which frees them. A cursor with a picture is drawn into two one-bit planes:
 * which pixels are black and which are shown. Both planes are uploaded as pixmaps. A cursor
 * without a picture takes a glyph from the server's cursor font.
 */
#include "platform/x11/Cursors.h"

#include <cstring>
#include <vector>

namespace platform::x11 {

namespace {

// Glyphs of the server's standard cursor font; each glyph's mask is the one after it.
constexpr std::uint16_t ArrowGlyph = 68;  // left_ptr
constexpr std::uint16_t CrossGlyph = 34;  // crosshair
constexpr std::uint16_t WatchGlyph = 150; // watch

// One bit a pixel, rows padded as the server's bitmaps are.
class BitPlane {
public:
    // A row is the width rounded up to the server's scanline pad, in bits, then turned into bytes.
    // For example, width 20 with a pad of 32 gives 32 bits, or 4 bytes, a row.
    BitPlane(const xcb_setup_t& setup, int width, int height)
        : width_(width), height_(height),
          lsbFirst_(setup.bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST) {
        const int pad = setup.bitmap_format_scanline_pad;
        rowBytes_ = static_cast<std::size_t>((width + pad - 1) / pad * pad / 8);
        bits_.assign(rowBytes_ * static_cast<std::size_t>(height), 0);
    }
    void set(int x, int y) {
        // The server's bit order decides which bit of the byte stands for the leftmost pixel.
        const int bit = lsbFirst_ ? x % 8 : 7 - x % 8;
        bits_[static_cast<std::size_t>(y) * rowBytes_ + static_cast<std::size_t>(x / 8)] |=
            static_cast<std::uint8_t>(1u << bit);
    }
    // A one-bit pixmap of the plane.
    xcb_pixmap_t toPixmap(xcb_connection_t* connection, xcb_window_t root) const {
        const xcb_pixmap_t pixmap = xcb_generate_id(connection);
        xcb_create_pixmap(connection, 1, pixmap, root, static_cast<std::uint16_t>(width_),
                          static_cast<std::uint16_t>(height_));
        const xcb_gcontext_t gc = xcb_generate_id(connection);
        xcb_create_gc(connection, gc, pixmap, 0, nullptr);
        // A depth-1 XY image with no left pad. The gc is needed only for this upload, while the
        // caller owns and frees the pixmap.
        xcb_put_image(connection, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, gc,
                      static_cast<std::uint16_t>(width_), static_cast<std::uint16_t>(height_), 0, 0,
                      0, 1, static_cast<std::uint32_t>(bits_.size()), bits_.data());
        xcb_free_gc(connection, gc);
        return pixmap;
    }

private:
    int width_;
    int height_;
    bool lsbFirst_;
    std::size_t rowBytes_ = 0;
    std::vector<std::uint8_t> bits_;
};

} // namespace

Cursors::~Cursors() {
    for (const auto& [name, cursor] : made_) {
        xcb_free_cursor(connection_, cursor);
    }
}

xcb_cursor_t Cursors::cursorFor(const Cursor& cursor) {
    // Two cursors with the same name share one X cursor.
    const auto found = made_.find(cursor.name());
    if (found != made_.end()) {
        return found->second;
    }
    xcb_cursor_t made = XCB_NONE;
    if (cursor.image() != nullptr) {
        made = fromPicture(*cursor.image());
    } else {
        made = fromFont(cursor.isSystemCross()  ? CrossGlyph
                        : cursor.isSystemWait() ? WatchGlyph
                                                : ArrowGlyph);
    }
    made_[cursor.name()] = made;
    return made;
}

xcb_cursor_t Cursors::fromFont(std::uint16_t glyph) {
    const xcb_font_t font = xcb_generate_id(connection_);
    constexpr const char* FontName = "cursor";
    xcb_open_font(connection_, font, static_cast<std::uint16_t>(std::strlen(FontName)), FontName);
    const xcb_cursor_t cursor = xcb_generate_id(connection_);
    // The mask glyph is the next one in the font. The foreground is black and the background
    // white.
    xcb_create_glyph_cursor(connection_, cursor, font, font, glyph,
                            static_cast<std::uint16_t>(glyph + 1), 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF);
    xcb_close_font(connection_, font);
    return cursor;
}

xcb_cursor_t Cursors::fromPicture(const IconImage& image) {
    // The old cursors are black and white: each opaque pixel is the nearer of the two, and
    // one that would invert the screen is black.
    const int width = image.image.width() * scale_;
    const int height = image.image.height() * scale_;
    const xcb_setup_t& setup = *xcb_get_setup(connection_);
    BitPlane black(setup, width, height);
    BitPlane shown(setup, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x / scale_;
            const int sy = y / scale_;
            // Only the low 24 colour bits are kept.
            const Color colour = image.image.pixel(sx, sy) & 0xFFFFFF;
            // A non-zero mask pixel marks a see-through pixel. It is left out when its colour is
            // black and drawn black otherwise, where it would invert.
            const bool seeThrough =
                image.mask.containsPixel(sx, sy) && (image.mask.pixel(sx, sy) & 0xFFFFFF) != 0;
            if (seeThrough && colour == 0) {
                continue;
            }
            shown.set(x, y);
            // The channel sum is compared with 384. For example, 0x808080 sums to 384 and shows
            // white, while 0x7F7F7F sums to 381 and shows black.
            const int light = (colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF);
            if (seeThrough || light < 3 * 128) {
                black.set(x, y);
            }
        }
    }
    const xcb_pixmap_t source = black.toPixmap(connection_, root_);
    const xcb_pixmap_t mask = shown.toPixmap(connection_, root_);
    const xcb_cursor_t cursor = xcb_generate_id(connection_);
    // Set bits in the black plane take the foreground colour, and the shown plane masks the rest.
    // The hot spot is scaled with the picture.
    xcb_create_cursor(connection_, cursor, source, mask, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF,
                      static_cast<std::uint16_t>(image.hotSpot.x * scale_),
                      static_cast<std::uint16_t>(image.hotSpot.y * scale_));
    // The pixmaps are freed once the cursor has been made from them.
    xcb_free_pixmap(connection_, source);
    xcb_free_pixmap(connection_, mask);
    return cursor;
}

} // namespace platform::x11
