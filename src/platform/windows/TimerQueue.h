// The timers of all windows: which is due next, in time order, each ticking once however late
// it is, and never while its previous tick is still being handled.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class TimerQueue {
public:
    // Enough for a program and its dialogs; setting more fails as the platform's did.
    static constexpr std::size_t Capacity = 32;

    struct Tick {
        std::uint32_t window = 0;
        int id = 0;
        std::uint64_t generation = 0;
    };

    // Sets or restarts the timer; false when none is left.
    bool set(std::uint32_t window, int id, int periodMs, std::int64_t now);
    bool kill(std::uint32_t window, int id);
    void killAll(std::uint32_t window);
    bool isSet(std::uint32_t window, int id) const;

    // The earliest due time among timers that may tick.
    std::optional<std::int64_t> nextDue() const;
    // The timer due first at `now` (earliest due time, then the one set first); it is
    // rescheduled a period after now and held back until finished().
    std::optional<Tick> takeDue(std::int64_t now);
    void finished(const Tick& tick);

private:
    struct Entry {
        std::uint32_t window;
        int id;
        int periodMs;
        std::int64_t due;
        std::uint64_t generation;
        bool delivering;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextGeneration_ = 1;
};

} // namespace platform
