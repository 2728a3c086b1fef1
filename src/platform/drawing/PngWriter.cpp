// PNG output through libpng, eight bits per channel, no alpha; builds without libpng store
// the image data uncompressed.
#include "platform/drawing/PngWriter.h"

#ifdef MERO_WITHOUT_LIBPNG
#include "platform/drawing/StoredPngWriter.h"

namespace platform {

// Builds without libpng get the same interface; the stored writer also rejects an empty bitmap,
// with the same message.
void writePng(const Bitmap& bitmap, const std::string& path) {
    writeStoredPng(bitmap, path);
}

} // namespace platform
#else

#include <cstdio>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Lets unique_ptr close the file on every way out of writePng, the exceptions thrown there
// included.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Owns libpng's write and info structures as a pair; copying is deleted so the pair is freed by
// one destructor only.
class PngWriteHandle {
public:
    // The info structure is asked for only once the write structure exists, so a failed first call
    // leaves both null, which writePng turns into an exception.
    PngWriteHandle() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png_ != nullptr)
            info_ = png_create_info_struct(png_);
    }
    ~PngWriteHandle() { png_destroy_write_struct(&png_, info_ != nullptr ? &info_ : nullptr); }
    PngWriteHandle(const PngWriteHandle&) = delete;
    PngWriteHandle& operator=(const PngWriteHandle&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// libpng reports errors by longjmp; the rows are prepared beforehand so nothing with a
// destructor is live across the jump.
bool writeRows(const PngWriteHandle& handle, std::FILE* file, int width, int height,
               std::vector<png_bytep>& rows) {
    // After this point libpng jumps back here on any error, making setjmp return nonzero, so the
    // function reports failure instead of returning through the calls below.
    if (setjmp(png_jmpbuf(handle.png())))
        return false;
    png_init_io(handle.png(), file);
    png_set_IHDR(handle.png(), handle.info(), static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(handle.png(), handle.info());
    png_write_image(handle.png(), rows.data());
    png_write_end(handle.png(), nullptr);
    return true;
}

} // namespace

// Every row is converted into one buffer, three bytes a pixel, and rows holds a pointer into it
// for each, all before writeRows sets its jump point; a 4 by 2 bitmap gives 24 bytes, with rows
// pointing at offsets 0 and 12.
void writePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.isEmpty())
        throw std::runtime_error("cannot write an empty bitmap to " + path);
    const auto width = static_cast<std::size_t>(bitmap.width());
    std::vector<std::uint8_t> bytes(width * 3 * static_cast<std::size_t>(bitmap.height()));
    std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        std::uint8_t* out = bytes.data() + static_cast<std::size_t>(y) * width * 3;
        rows[static_cast<std::size_t>(y)] = out;
        for (Color c : bitmap.row(y)) {
            *out++ = static_cast<std::uint8_t>(getRValue(c));
            *out++ = static_cast<std::uint8_t>(getGValue(c));
            *out++ = static_cast<std::uint8_t>(getBValue(c));
        }
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot open " + path + " for writing");
    PngWriteHandle handle;
    if (handle.png() == nullptr || handle.info() == nullptr ||
        !writeRows(handle, file.get(), bitmap.width(), bitmap.height(), rows))
        throw std::runtime_error("cannot write PNG " + path);
    // Pushes buffered bytes out now so that a failed write surfaces as an exception here.
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write PNG " + path);
}

} // namespace platform
#endif
