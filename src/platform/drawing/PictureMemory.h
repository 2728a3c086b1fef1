// Memory for pictures. A window-sized picture is millions of pixels, and fresh memory costs a
// page fault for every 4 KiB first written, which on some machines takes longer than the
// writing itself: large pictures ask for the system's large pages, so that filling one costs
// what a memory fill costs.
#pragma once

#include <cstddef>

namespace platform {

void* allocatePictureMemory(std::size_t bytes);
void freePictureMemory(void* memory, std::size_t bytes) noexcept;

// The CPU time, in microseconds, that the first writes to large pictures' fresh memory have
// cost this process: on some machines most of what a large window's first picture costs, and
// the same for any program. The benchmark reports it beside the program's own work.
long long freshPictureMemoryMicroseconds();

template <class T>
struct PictureAllocator {
    using value_type = T;

    PictureAllocator() = default;
    template <class U>
    PictureAllocator(const PictureAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(allocatePictureMemory(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        freePictureMemory(memory, count * sizeof(T));
    }

    friend bool operator==(const PictureAllocator&, const PictureAllocator&) { return true; }
};

} // namespace platform
