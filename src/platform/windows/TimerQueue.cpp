// Timer bookkeeping.
#include "platform/windows/TimerQueue.h"

#include <algorithm>

namespace platform {

bool TimerQueue::set(std::uint32_t window, int id, int periodMs, std::int64_t now) {
    // A period of 0 would tick without end in one instant; the platform made it at least 1.
    periodMs = std::max(periodMs, 1);
    // Restarting replaces the entry in place, so it does not count against Capacity. It also
    // clears delivering and takes a new generation, so a finished() for the old tick leaves it
    // alone.
    for (Entry& entry : entries_) {
        if (entry.window == window && entry.id == id) {
            entry = {window, id, periodMs, now + periodMs, nextGeneration_++, false};
            return true;
        }
    }
    // The 33rd distinct timer is refused.
    if (entries_.size() >= Capacity) {
        return false;
    }
    entries_.push_back({window, id, periodMs, now + periodMs, nextGeneration_++, false});
    return true;
}

bool TimerQueue::kill(std::uint32_t window, int id) {
    // erase_if returns how many entries it removed, so killing an unknown timer reports false.
    return std::erase_if(entries_,
                         [&](const Entry& e) { return e.window == window && e.id == id; }) > 0;
}

void TimerQueue::killAll(std::uint32_t window) {
    std::erase_if(entries_, [&](const Entry& e) { return e.window == window; });
}

bool TimerQueue::isSet(std::uint32_t window, int id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.window == window && e.id == id; });
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
    std::optional<std::int64_t> earliest;
    for (const Entry& entry : entries_) {
        // A timer whose tick is still being handled is skipped, so the loop does not wake for it.
        if (!entry.delivering && (!earliest || entry.due < *earliest)) {
            earliest = entry.due;
        }
    }
    return earliest;
}

std::optional<TimerQueue::Tick> TimerQueue::takeDue(std::int64_t now) {
    Entry* best = nullptr;
    for (Entry& entry : entries_) {
        if (entry.delivering || entry.due > now) {
            continue;
        }
        // Equal due times go to the lower generation, that is, the timer set or restarted earlier.
        if (!best || entry.due < best->due ||
            (entry.due == best->due && entry.generation < best->generation)) {
            best = &entry;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // The next due time counts from now, not from the old due time, so a late timer ticks once.
    // For example, due 1100, taken at 1350 with period 100, the next is 1450, not 1200, 1300 and
    // 1400.
    best->due = now + best->periodMs;
    best->delivering = true;
    return Tick{best->window, best->id, best->generation};
}

void TimerQueue::finished(const Tick& tick) {
    for (Entry& entry : entries_) {
        // Matching the generation keeps a tick of a timer since restarted from releasing the new
        // one.
        if (entry.window == tick.window && entry.id == tick.id &&
            entry.generation == tick.generation) {
            entry.delivering = false;
        }
    }
}

} // namespace platform
