// With MERO_BENCH=1, for the benchmark, standard error gets "first-present T" at the first
// present of a whole client area and "first-idle T" when the program first waits after it (T:
// microseconds since the epoch, then the process's CPU time in microseconds, then the part of
// that CPU time the first writes to large pictures' fresh memory took).
#pragma once

#include "platform/Backend.h"

namespace platform::desktop {

class BenchTiming {
public:
    // Reads MERO_BENCH.
    BenchTiming();

    // A present of `changed` (content units) to a window described by `info`.
    void notePresent(const NativeWindowInfo& info, const Rect& changed);
    // The program waits for input.
    void noteIdle();

private:
    bool enabled_ = false;
    bool presentSeen_ = false;
    bool idleSeen_ = false;
};

} // namespace platform::desktop
