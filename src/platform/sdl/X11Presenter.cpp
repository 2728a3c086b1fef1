#include "platform/sdl/X11Presenter.h"

#include "platform/desktop/PlainColumns.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SurfaceBlit.h"
#include "platform/sdl/X11Access.h"

#include <X11/Xlib-xcb.h>
#include <algorithm>
#include <span>
#include <vector>

namespace platform::sdl {

using desktop::keepLeftColumns;
using desktop::plainColumnsFrom;

namespace {

int bitsPerPixelOfDepth(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = 0;
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) {
            bits = formats[i].bits_per_pixel;
        }
    }
    XFree(formats);
    return bits;
}

// Composition into one band of the window, enlarged on the way.
class BandTarget : public ContentTarget {
public:
    BandTarget(SDL_Surface& band, Point origin, int scale)
        : band_(band), origin_(origin), scale_(scale) {}
    void copy(const Bitmap& source, const Rect& from, Point at) override {
        blitScaled(source, from, Point{at.x - origin_.x, at.y - origin_.y}, scale_, band_);
    }

private:
    SDL_Surface& band_;
    Point origin_;
    int scale_;
};

} // namespace

struct X11Presenter::X11State {
    X11Handles x11;
    xcb_connection_t* connection = nullptr;
    GC gc = nullptr;
    std::uint8_t depth = 0;
    Uint32 pixelFormat = SDL_PIXELFORMAT_UNKNOWN;
    std::size_t maxBandBytes = 0;
    std::vector<Uint32> band; // the pixels of the band being sent; composition covers it all
    std::optional<std::uint32_t> foreground; // the fill colour of `gc`, once set
    SdlSurfacePtr bandSurface;               // describes `band`; kept while the band keeps its size

    // The surface over the band buffer for a band of this size (desktop pixels).
    SDL_Surface* bandOf(int width, int height) {
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        if (bandSurface && bandSurface->w == width && bandSurface->h == height &&
            bandSurface->pixels == band.data()) {
            return bandSurface.get();
        }
        band.resize(pixels);
        bandSurface.reset(SDL_CreateRGBSurfaceWithFormatFrom(band.data(), width, height, 32,
                                                             width * 4, pixelFormat));
        return bandSurface.get();
    }

    ~X11State() {
        if (gc != nullptr) {
            XFreeGC(x11.display, gc);
        }
    }

    // The number of the band's first request. A plain part on the right (below a maximised
    // table's cards, most of each band) goes as a filled rectangle: a few bytes where its
    // pixels would go through the socket, and through the server's reading of them.
    std::uint32_t sendBand(const SDL_Rect& where) {
        constexpr int FewestPlainColumns = 16;
        const int plainFrom = plainColumnsFrom(band, where.w, where.h);
        if (where.w - plainFrom < FewestPlainColumns) {
            return putImage(where);
        }
        const std::uint32_t plain = band[static_cast<std::size_t>(where.w) - 1] & 0xFFFFFF;
        std::optional<std::uint32_t> first;
        if (plainFrom > 0) {
            keepLeftColumns(band, where.w, where.h, plainFrom);
            first = putImage(SDL_Rect{where.x, where.y, plainFrom, where.h});
        }
        const xcb_rectangle_t plainPart{
            static_cast<std::int16_t>(where.x + plainFrom), static_cast<std::int16_t>(where.y),
            static_cast<std::uint16_t>(where.w - plainFrom), static_cast<std::uint16_t>(where.h)};
        const auto filled = fill(std::span(&plainPart, 1), plain);
        return first.value_or(*filled);
    }

    // The number of the first request; the pixels are the first of `band`, row after row.
    std::uint32_t putImage(const SDL_Rect& where) {
        // Through the connection under Xlib, which hands over what it still holds first, and
        // flushed without reading: Xlib's own flush would also read the connection.
        return xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, x11.window, XGContextFromGC(gc),
                             static_cast<std::uint16_t>(where.w),
                             static_cast<std::uint16_t>(where.h),
                             static_cast<std::int16_t>(where.x), static_cast<std::int16_t>(where.y),
                             0, depth, static_cast<std::uint32_t>(where.w * where.h * 4),
                             reinterpret_cast<const std::uint8_t*>(band.data()))
            .sequence;
    }

    // The number of the first request, if any: the fill colour changes only when it differs.
    std::optional<std::uint32_t> fill(std::span<const xcb_rectangle_t> rectangles,
                                      std::uint32_t pixel) {
        if (rectangles.empty()) {
            return std::nullopt;
        }
        std::optional<std::uint32_t> first;
        const xcb_gcontext_t context = XGContextFromGC(gc);
        if (foreground != pixel) {
            first = xcb_change_gc(connection, context, XCB_GC_FOREGROUND, &pixel).sequence;
            foreground = pixel;
        }
        const std::uint32_t filled =
            xcb_poly_fill_rectangle(connection, x11.window, context,
                                    static_cast<std::uint32_t>(rectangles.size()),
                                    rectangles.data())
                .sequence;
        return first.value_or(filled);
    }
};

std::unique_ptr<X11Presenter> X11Presenter::forWindow(SDL_Window* window) {
    const auto handles = x11HandlesOf(window);
    if (!handles) {
        return nullptr;
    }
    Display* display = handles->display;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, handles->window, &attributes) == 0 ||
        attributes.depth != 24 || bitsPerPixelOfDepth(display, 24) != 32 ||
        ImageByteOrder(display) != (SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst)) {
        return nullptr;
    }
    const Visual& visual = *attributes.visual;
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, static_cast<Uint32>(visual.red_mask),
                                                     static_cast<Uint32>(visual.green_mask),
                                                     static_cast<Uint32>(visual.blue_mask), 0);
    xcb_connection_t* connection = XGetXCBConnection(display);
    if (format == SDL_PIXELFORMAT_UNKNOWN || connection == nullptr) {
        return nullptr;
    }
    auto state = std::make_unique<X11State>();
    state->x11 = *handles;
    state->connection = connection;
    state->depth = static_cast<std::uint8_t>(attributes.depth);
    state->pixelFormat = format;
    // Each request within what the server takes (XMaxRequestSize counts 4-byte units), which
    // is also as large as a band should be: a maximised window's first picture goes in a few
    // dozen writes, each of which wakes the server, where smaller bands took four times as
    // many, and the band stays small enough to be reused from the cache.
    constexpr std::size_t HeaderBytes = 64;
    state->maxBandBytes = std::min<std::size_t>(
        256 * 1024, static_cast<std::size_t>(XMaxRequestSize(display)) * 4 - HeaderBytes);
    state->gc = XCreateGC(display, handles->window, 0, nullptr);
    if (state->gc == nullptr) {
        return nullptr;
    }
    return std::make_unique<X11Presenter>(std::move(state));
}

X11Presenter::X11Presenter(std::unique_ptr<X11State> state) : x11_(std::move(state)) {}

X11Presenter::~X11Presenter() = default;

std::optional<std::uint32_t> X11Presenter::present(const NativeContent& source, const Rect& area,
                                                   int scale) {
    if (area.width() <= 0 || area.height() <= 0) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> first;
    // Bands of whole content pixels, each within the largest request: as many rows as fit,
    // and, should a single row not fit, as many columns.
    const std::size_t blockBytes = static_cast<std::size_t>(scale) * scale * 4;
    const int columns = static_cast<int>(std::clamp<std::size_t>(
        x11_->maxBandBytes / blockBytes, 1, static_cast<std::size_t>(area.width())));
    const int rows = static_cast<int>(std::clamp<std::size_t>(
        x11_->maxBandBytes / (blockBytes * static_cast<std::size_t>(columns)), 1,
        static_cast<std::size_t>(area.height())));
    for (int top = area.top; top < area.bottom; top += rows) {
        for (int left = area.left; left < area.right; left += columns) {
            const Rect band{left, top, std::min(left + columns, area.right),
                            std::min(top + rows, area.bottom)};
            const int width = band.width() * scale;
            const int height = band.height() * scale;
            SDL_Surface* surface = x11_->bandOf(width, height);
            if (surface == nullptr) {
                xcb_flush(x11_->connection);
                return first;
            }
            BandTarget target(*surface, Point{band.left, band.top}, scale);
            source.composeArea(target, band);
            const std::uint32_t sent =
                x11_->sendBand(SDL_Rect{band.left * scale, band.top * scale, width, height});
            first = first.value_or(sent);
        }
    }
    xcb_flush(x11_->connection);
    return first;
}

std::optional<std::uint32_t> X11Presenter::whitenBeyond(Size contentPixels, Size windowPixels) {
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
    const auto first = x11_->fill(beyond, 0xFFFFFF);
    if (first) {
        xcb_flush(x11_->connection);
    }
    return first;
}

} // namespace platform::sdl
