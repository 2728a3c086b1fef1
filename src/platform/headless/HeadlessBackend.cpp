// The headless backend's screen, clock, native windows, input queue and event log.
#include "platform/headless/HeadlessBackend.h"

namespace platform::headless {

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Shifts the year to start in March so that leap day falls last; for example, February 1991 is
    // counted in year 1990.
    y -= m <= 2;
    // An era is a 400-year block, and this is floor division, so negative years land in the era
    // before.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yearOfEra = y - era * 400;
    // Counts days from March 1: March 15 gives (153*0+2)/5+15-1 = 14, and January 1 gives
    // (153*10+2)/5+0 = 306.
    std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era holds 146097 days, and 719468 moves the origin from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

// Inverse of daysFromCivil: takes days since 1970-01-01 and gives the civil year, month and day,
// again with years starting in March.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t dayOfEra = z - era * 146097;
    // Strips the era's leap days before dividing by 365, so the last day of a leap year still maps
    // to the right year.
    std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the following civil year, undoing the shift daysFromCivil
    // made.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

} // namespace

HeadlessBackend::HeadlessBackend() = default;

LocalDateTime HeadlessBackend::localDateTime() const {
    const LocalDateTime& s = startTime_;
    // Turns the start time into milliseconds since 1970 so the virtual clock can simply be added
    // to it.
    std::int64_t startMs =
        ((daysFromCivil(s.year, s.month, s.day) * 24 + s.hour) * 60 + s.minute) * 60000 +
        s.second * 1000 + s.millisecond;
    std::int64_t ms = startMs + now_;
    // Floor division, so a negative instant such as -1 ms gives day -1 with inDay 86399999 rather
    // than day 0.
    std::int64_t days = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
    std::int64_t inDay = ms - days * 86400000;
    LocalDateTime result;
    civilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(inDay / 3600000);
    result.minute = static_cast<int>(inDay / 60000 % 60);
    result.second = static_cast<int>(inDay / 1000 % 60);
    result.millisecond = static_cast<int>(inDay % 1000);
    return result;
}

const NativeWindowState* HeadlessBackend::nativeWindow(NativeWindowId id) const {
    auto it = natives_.find(id);
    return it == natives_.end() ? nullptr : &it->second;
}

// Returns the accumulated dirty area and resets it, so each call reports only what was presented
// since the previous one; an unknown id gives an empty rect.
Rect HeadlessBackend::takePresented(NativeWindowId id) {
    auto it = natives_.find(id);
    if (it == natives_.end()) {
        return {};
    }
    Rect presented = it->second.lastPresented;
    it->second.lastPresented = {};
    return presented;
}

void HeadlessBackend::createWindow(NativeWindowId id, const NativeWindowInfo& info) {
    // A window starts hidden with nothing presented, and creating an id that already exists
    // replaces its whole state.
    natives_[id] = NativeWindowState{info, ShowState::Hidden, {}};
}

void HeadlessBackend::destroyWindow(NativeWindowId id) {
    natives_.erase(id);
    // Drops the capture when its window goes, so captureWindow() never names a destroyed window.
    if (capture_ == id) {
        capture_ = 0;
    }
}

void HeadlessBackend::moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) {
    auto it = natives_.find(id);
    if (it != natives_.end()) {
        it->second.info.outer = outer;
        it->second.info.content = content;
    }
}

void HeadlessBackend::showWindow(NativeWindowId id, ShowState state) {
    auto it = natives_.find(id);
    if (it != natives_.end()) {
        it->second.state = state;
    }
}

void HeadlessBackend::setTitle(NativeWindowId id, const std::string& title) {
    auto it = natives_.find(id);
    if (it != natives_.end()) {
        it->second.info.title = title;
    }
}

void HeadlessBackend::present(NativeWindowId id, const Rect& changed) {
    auto it = natives_.find(id);
    if (it != natives_.end()) {
        // Grows the bounding box instead of replacing it, so several presents between two takes
        // are reported together.
        it->second.lastPresented = unionRect(it->second.lastPresented, changed);
    }
}

void HeadlessBackend::setNow(std::int64_t ms) {
    // The clock never moves back, and a move to the same time does not run the hook.
    if (ms <= now_) {
        return;
    }
    // The hook runs while now_ still holds the old time.
    if (beforeTimePasses_) {
        beforeTimePasses_();
    }
    now_ = ms;
}

void HeadlessBackend::setCursor(const Cursor& cursor) {
    cursor_ = cursor;
}

void HeadlessBackend::beep(int) {
    ++beeps_;
}

// Injected events come out first in, first out.
std::optional<InputEvent> HeadlessBackend::pollEvent() {
    if (input_.empty()) {
        return std::nullopt;
    }
    InputEvent event = std::move(input_.front());
    input_.pop_front();
    return event;
}

// Stores the line before notifying the listener, so the listener sees it already in events().
void HeadlessBackend::logEvent(const std::string& line) {
    events_.push_back(line);
    if (listener_) {
        listener_(line);
    }
}

} // namespace platform::headless
