// The browser page's side of the backend, through the functions BrowserPage.js puts on the
// module (Module.mero).
#include "platform/web/BrowserHost.h"

#include <array>
#include <cstdlib>
#include <emscripten.h>
#include <memory>

namespace {

// clang-format off
EM_JS(double, mero_now, (), { return performance.now(); });
// Fills seven ints at out: year, month from 1 to 12 (JavaScript counts months from 0), day, hours,
// minutes, seconds and milliseconds. out >> 2 turns the byte address into an index of HEAP32.
EM_JS(void, mero_local_time, (int* out), {
    const d = new Date();
    const v = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(),
               d.getSeconds(), d.getMilliseconds()];
    for (let i = 0; i < v.length; i++) HEAP32[(out >> 2) + i] = v[i];
});
// The page's screen size in units, read from the object the page keeps.
EM_JS(int, mero_screen_width, (), { return Module.mero.screen.width; });
EM_JS(int, mero_screen_height, (), { return Module.mero.screen.height; });
// Takes the oldest queued input, or returns 0 when the queue is empty. The fields go into nine
// ints in the order nextInput reads them back: missing numbers become 0 through | 0, and flags
// become 0 or 1. The text is cut to fit textSize bytes, terminator included.
EM_JS(int, mero_next_input, (int* out, char* text, int textSize), {
    const input = Module.mero.inputs.shift();
    if (!input) return 0;
    const v = [input.type, input.x | 0, input.y | 0, input.button | 0, input.notches | 0,
               input.key | 0, input.shift ? 1 : 0, input.control ? 1 : 0, input.alt ? 1 : 0];
    for (let i = 0; i < v.length; i++) HEAP32[(out >> 2) + i] = v[i];
    stringToUTF8(input.text || "", text, textSize);
    return 1;
});
// EM_ASYNC_JS suspends the WebAssembly program until the page's wait promise resolves.
EM_ASYNC_JS(void, mero_wait, (double timeoutMs), {
    await Module.mero.wait(timeoutMs);
});
// Hands the page the address of the whole bitmap, its size and the area to show.
EM_JS(void, mero_paint, (const void* pixels, int width, int height, int x, int y, int w, int h), {
    Module.mero.paint(pixels, width, height, x, y, w, h);
});
EM_JS(void, mero_set_cursor, (const char* name), { Module.mero.setCursor(UTF8ToString(name)); });
EM_JS(void, mero_define_cursor, (const char* name, const char* data, int x, int y), {
    Module.mero.defineCursor(UTF8ToString(name), UTF8ToString(data), x, y);
});
EM_JS(void, mero_beep, (), { Module.mero.beep(); });
EM_JS(void, mero_set_title, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, mero_first_table_painted, (), { Module.mero.firstTablePainted(); });
// The rectangle is passed only when shown is nonzero; otherwise the page gets null.
EM_JS(void, mero_set_text_field, (int shown, int x, int y, int width, int height), {
    Module.mero.setTextField(shown ? { x, y, width, height } : null);
});
// Returns a malloc'd copy of the value, or an empty string when the parameter is absent. The
// caller must free it.
EM_JS(char*, mero_page_parameter, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});
// Suspends the program until the page's end-page promise settles.
EM_ASYNC_JS(void, mero_show_end_page, (), { await Module.mero.showEndPage(); });
// clang-format on

} // namespace

namespace platform::web {

double BrowserHost::nowMs() const {
    return mero_now();
}

LocalDateTime BrowserHost::localDateTime() const {
    std::array<int, 7> v{};
    mero_local_time(v.data());
    // The indexes follow the order in which mero_local_time writes.
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

Size BrowserHost::screenSize() const {
    return {mero_screen_width(), mero_screen_height()};
}

std::optional<PageInput> BrowserHost::nextInput() {
    std::array<int, 9> v{};
    std::array<char, 64> text{};
    // The 64-byte buffer cuts longer text to 63 bytes plus the terminator.
    if (mero_next_input(v.data(), text.data(), static_cast<int>(text.size())) == 0) {
        return std::nullopt;
    }
    PageInput input;
    // v[0] is cast straight to the enum, so the page's type numbers must follow the order of
    // PageInputType.
    input.type = static_cast<PageInputType>(v[0]);
    input.position = {v[1], v[2]};
    input.button = v[3];
    input.wheelNotches = v[4];
    input.virtualKey = v[5];
    input.modifiers = {v[6] != 0, v[7] != 0, v[8] != 0};
    input.text = text.data();
    return input;
}

void BrowserHost::waitForInput(std::optional<double> timeoutMs) {
    // No timeout is passed to the page as -1.0.
    mero_wait(timeoutMs.value_or(-1.0));
}

// The bitmap is changed in place, and only inside area; pixels outside it keep their fourth byte.
void BrowserHost::paint(Bitmap& screen, const Rect& area) {
    // The canvas wants opaque RGBA: the pixels' fourth byte becomes 255.
    for (int y = area.top; y < area.bottom; ++y) {
        auto row = screen.row(y);
        for (int x = area.left; x < area.right; ++x) {
            // Setting the top byte of each 32-bit pixel sets its fourth byte in memory on the
            // little-endian WebAssembly heap.
            row[static_cast<std::size_t>(x)] |= 0xFF000000U;
        }
    }
    // The pointer is to row 0 with the full width and height, so the page can find the area inside
    // the whole picture.
    mero_paint(screen.row(0).data(), screen.width(), screen.height(), area.left, area.top,
               area.width(), area.height());
}

void BrowserHost::setCursor(const std::string& name) {
    mero_set_cursor(name.c_str());
}

void BrowserHost::defineCursor(const std::string& name, const std::string& curFileBase64,
                               Point hotSpot) {
    mero_define_cursor(name.c_str(), curFileBase64.c_str(), hotSpot.x, hotSpot.y);
}

void BrowserHost::beep() {
    mero_beep();
}

void BrowserHost::setTitle(const std::string& title) {
    mero_set_title(title.c_str());
}

void BrowserHost::firstTablePainted() {
    mero_first_table_painted();
}

void BrowserHost::setTextField(const std::optional<Rect>& field) {
    // Without a field, an empty Rect is sent along with shown set to 0.
    const Rect place = field.value_or(Rect{});
    mero_set_text_field(field ? 1 : 0, place.left, place.top, place.width(), place.height());
}

std::string BrowserHost::pageParameter(const std::string& name) const {
    // The unique_ptr with std::free releases the malloc'd text that mero_page_parameter returns.
    const std::unique_ptr<char, decltype(&std::free)> value(mero_page_parameter(name.c_str()),
                                                            &std::free);
    return value ? std::string(value.get()) : std::string();
}

void BrowserHost::showEndPage() {
    mero_show_end_page();
}

} // namespace platform::web
