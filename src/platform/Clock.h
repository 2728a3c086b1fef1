// The platform clock: milliseconds for timers and the local date and time of day.
#pragma once

#include <cstdint>

namespace platform {

struct LocalDateTime {
    int year = 1991;
    int month = 1; // 1 ... 12
    int day = 1;   // 1 ... 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// From the running application's backend (virtual in the headless backend).
LocalDateTime localDateTime();
std::int64_t tickCountMs();

} // namespace platform
