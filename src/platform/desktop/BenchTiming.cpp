/*
 * Writes two timing lines to standard error when MERO_BENCH is exactly "1". notePresent waits for
 * a present that covers a window's whole client area, from the menu bar's bottom edge to the
 * content's far corner, and noteIdle answers only after that. Each line is printed at most once,
 * and popups or windows without a source never count.
 */
#include "platform/desktop/BenchTiming.h"

#include "platform/drawing/PictureMemory.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace platform::desktop {

namespace {

// Flushed at once so the line is written out before anything later in the run.
void printTime(const char* what) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "%s %lld %lld %lld\n", what,
                 static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000,
                 static_cast<long long>(cpu.tv_sec) * 1'000'000 + cpu.tv_nsec / 1000,
                 freshPictureMemoryMicroseconds());
    std::fflush(stderr);
}

} // namespace

BenchTiming::BenchTiming() {
    const char* bench = std::getenv("MERO_BENCH");
    enabled_ = bench != nullptr && std::string_view(bench) == "1";
}

void BenchTiming::notePresent(const NativeWindowInfo& info, const Rect& changed) {
    if (!enabled_ || presentSeen_ || info.popup || info.source == nullptr) {
        return;
    }
    const Size content = info.source->contentSize();
    const int menuBar = info.source->menuBarHeight();
    if (changed.left > 0 || changed.top > menuBar || changed.right < content.cx ||
        changed.bottom < content.cy) {
        return;
    }
    presentSeen_ = true;
    printTime("first-present");
}

void BenchTiming::noteIdle() {
    if (enabled_ && presentSeen_ && !idleSeen_) {
        idleSeen_ = true;
        printTime("first-idle");
    }
}

} // namespace platform::desktop
