#include "platform/x11/XcbPresenter.h"

#include "platform/desktop/PlainColumns.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

namespace platform::x11 {

namespace {

// Composition into one band of the window, enlarged on the way.
class BandTarget : public ContentTarget {
public:
    BandTarget(desktop::PixelBlock band, Point origin, int scale)
        : band_(std::move(band)), origin_(origin), scale_(scale) {}
    void copy(const Bitmap& source, const Rect& from, Point at) override {
        desktop::copyScaled(source, from, Point{at.x - origin_.x, at.y - origin_.y}, scale_, band_);
    }

private:
    desktop::PixelBlock band_;
    Point origin_;
    int scale_;
};

const xcb_visualtype_t* findVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id) {
                    return visuals.data;
                }
            }
        }
    }
    return nullptr;
}

int bitsPerPixelOfDepth(const xcb_setup_t* setup, std::uint8_t depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            return formats.data->bits_per_pixel;
        }
    }
    return 0;
}

// The shift of an 8-bit channel's mask; nothing for any other mask.
std::optional<int> channelShift(std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    if (mask == 0 || (mask >> shift) != 0xFF) {
        return std::nullopt;
    }
    return shift;
}

} // namespace

std::unique_ptr<XcbPresenter> XcbPresenter::forWindow(xcb_connection_t* connection,
                                                      xcb_window_t window, xcb_visualid_t visual,
                                                      std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_visualtype_t* type = findVisual(setup, visual);
    const bool littleEndian = std::endian::native == std::endian::little;
    if (type == nullptr ||
        (type->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
         type->_class != XCB_VISUAL_CLASS_DIRECT_COLOR) ||
        (depth != 24 && depth != 32) || bitsPerPixelOfDepth(setup, depth) != 32 ||
        setup->image_byte_order !=
            (littleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST)) {
        return nullptr;
    }
    const auto red = channelShift(type->red_mask);
    const auto green = channelShift(type->green_mask);
    const auto blue = channelShift(type->blue_mask);
    if (!red || !green || !blue) {
        return nullptr;
    }
    // Each request within what the server takes (counted in 4-byte units), which is also as
    // large as a band should be: a maximised window's first picture goes in a few dozen
    // writes, each of which wakes the server, and the band stays small enough to stay cached.
    constexpr std::size_t HeaderBytes = 64;
    const std::size_t maxRequestBytes = std::size_t{setup->maximum_request_length} * 4;
    return std::make_unique<XcbPresenter>(
        connection, window, depth, desktop::ChannelShifts{*red, *green, *blue},
        std::min<std::size_t>(256 * 1024, maxRequestBytes - HeaderBytes));
}

XcbPresenter::XcbPresenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth,
                           desktop::ChannelShifts shifts, std::size_t maxBandBytes)
    : connection_(connection), window_(window), gc_(xcb_generate_id(connection)), depth_(depth),
      shifts_(shifts), maxBandBytes_(maxBandBytes) {
    // Exposures are ours to handle: a copy would otherwise report them once more.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

XcbPresenter::~XcbPresenter() {
    xcb_free_gc(connection_, gc_);
}

std::uint32_t XcbPresenter::sendBand(const Rect& where) {
    // A plain part on the right (below a maximised table's cards, most of each band) goes as
    // a filled rectangle: a few bytes where its pixels would go through the socket, and
    // through the server's reading of them.
    // A small band (the clock's text, a card) goes as it is: looking for its plain part and a
    // second request would cost more than the few bytes they could save.
    constexpr int FewestPlainColumns = 16;
    constexpr int FewestPixelsToLookAt = 4096;
    const int width = where.width();
    const int height = where.height();
    if (width * height < FewestPixelsToLookAt) {
        return putImage(where);
    }
    const int plainFrom = desktop::plainColumnsFrom(band_, width, height);
    if (width - plainFrom < FewestPlainColumns) {
        return putImage(where);
    }
    const std::uint32_t plain = band_[static_cast<std::size_t>(width) - 1];
    std::optional<std::uint32_t> first;
    if (plainFrom > 0) {
        desktop::keepLeftColumns(band_, width, height, plainFrom);
        first = putImage(Rect{where.left, where.top, where.left + plainFrom, where.bottom});
    }
    const std::vector<xcb_rectangle_t> plainPart{
        {static_cast<std::int16_t>(where.left + plainFrom), static_cast<std::int16_t>(where.top),
         static_cast<std::uint16_t>(width - plainFrom), static_cast<std::uint16_t>(height)}};
    const auto filled = fill(plainPart, plain);
    return first.value_or(*filled);
}

std::uint32_t XcbPresenter::putImage(const Rect& where) {
    // The pixels are the first of the band, row after row.
    return xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                         static_cast<std::uint16_t>(where.width()),
                         static_cast<std::uint16_t>(where.height()),
                         static_cast<std::int16_t>(where.left),
                         static_cast<std::int16_t>(where.top), 0, depth_,
                         static_cast<std::uint32_t>(where.width() * where.height() * 4),
                         reinterpret_cast<const std::uint8_t*>(band_.data()))
        .sequence;
}

std::optional<std::uint32_t> XcbPresenter::fill(const std::vector<xcb_rectangle_t>& rectangles,
                                                std::uint32_t pixel) {
    if (rectangles.empty()) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> first;
    if (foreground_ != pixel) {
        first = xcb_change_gc(connection_, gc_, XCB_GC_FOREGROUND, &pixel).sequence;
        foreground_ = pixel;
    }
    const std::uint32_t filled =
        xcb_poly_fill_rectangle(connection_, window_, gc_,
                                static_cast<std::uint32_t>(rectangles.size()), rectangles.data())
            .sequence;
    return first.value_or(filled);
}

std::optional<std::uint32_t> XcbPresenter::present(const NativeContent& source, const Rect& area,
                                                   int scale) {
    if (area.width() <= 0 || area.height() <= 0) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> first;
    // Bands of whole content pixels, each within the largest request: as many rows as fit,
    // and, should a single row not fit, as many columns.
    const std::size_t blockBytes = static_cast<std::size_t>(scale) * scale * 4;
    const int columns = static_cast<int>(std::clamp<std::size_t>(
        maxBandBytes_ / blockBytes, 1, static_cast<std::size_t>(area.width())));
    const int rows = static_cast<int>(
        std::clamp<std::size_t>(maxBandBytes_ / (blockBytes * static_cast<std::size_t>(columns)), 1,
                                static_cast<std::size_t>(area.height())));
    for (int top = area.top; top < area.bottom; top += rows) {
        for (int left = area.left; left < area.right; left += columns) {
            const Rect band{left, top, std::min(left + columns, area.right),
                            std::min(top + rows, area.bottom)};
            const int width = band.width() * scale;
            const int height = band.height() * scale;
            band_.resize(static_cast<std::size_t>(width) * height);
            BandTarget target(desktop::PixelBlock{.bytes = std::as_writable_bytes(std::span(band_)),
                                                  .width = width,
                                                  .height = height,
                                                  .pitch = static_cast<std::ptrdiff_t>(width) * 4,
                                                  .format = {.shifts = shifts_}},
                              Point{band.left, band.top}, scale);
            source.composeArea(target, band);
            const std::uint32_t sent =
                sendBand(Rect{band.left * scale, band.top * scale, band.left * scale + width,
                              band.top * scale + height});
            first = first.value_or(sent);
        }
    }
    xcb_flush(connection_);
    return first;
}

std::optional<std::uint32_t> XcbPresenter::whitenBeyond(Size contentPixels, Size windowPixels) {
    std::vector<xcb_rectangle_t> beyond;
    if (windowPixels.cx > contentPixels.cx) {
        beyond.push_back({static_cast<std::int16_t>(contentPixels.cx), 0,
                          static_cast<std::uint16_t>(windowPixels.cx - contentPixels.cx),
                          static_cast<std::uint16_t>(windowPixels.cy)});
    }
    if (windowPixels.cy > contentPixels.cy) {
        beyond.push_back({0, static_cast<std::int16_t>(contentPixels.cy),
                          static_cast<std::uint16_t>(std::min(contentPixels.cx, windowPixels.cx)),
                          static_cast<std::uint16_t>(windowPixels.cy - contentPixels.cy)});
    }
    const std::uint32_t white =
        (0xFFu << shifts_.red) | (0xFFu << shifts_.green) | (0xFFu << shifts_.blue);
    const auto first = fill(beyond, white);
    if (first) {
        xcb_flush(connection_);
    }
    return first;
}

} // namespace platform::x11
