// Memory for pictures. A window-sized picture is millions of pixels, and fresh memory costs a
// page fault for every 4 KiB first written, which on some machines takes longer than the
// writing itself: large pictures ask for the system's large pages, so that filling one costs
// what a memory fill costs.
#pragma once

#include <cstddef>

namespace platform {

void* allocatePictureMemory(std::size_t bytes);
void freePictureMemory(void* memory, std::size_t bytes) noexcept;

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
