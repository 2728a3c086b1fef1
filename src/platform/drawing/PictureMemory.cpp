// Large pictures in large pages where the system offers them; small ones as usual.
#include "platform/drawing/PictureMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <sys/mman.h>

namespace platform {

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;
// Below this a picture is a few pages at most: the usual heap serves it best.
constexpr std::size_t LargePictureBytes = std::size_t{1} << 20;

std::size_t roundedToLargePages(std::size_t bytes) {
    return (bytes + LargePage - 1) / LargePage * LargePage;
}

std::atomic<long long> freshMemoryMicroseconds{0};

long long threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

} // namespace

void* allocatePictureMemory(std::size_t bytes) {
    if (bytes < LargePictureBytes) {
        return ::operator new(bytes);
    }
    void* memory = std::aligned_alloc(LargePage, roundedToLargePages(bytes));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // Only advice: without large pages the memory is as good as any other.
    madvise(memory, roundedToLargePages(bytes), MADV_HUGEPAGE);
    // Each page written once here, where its cost can be told apart from the drawing that
    // follows: the system hands out fresh memory at the first write to each page, whoever
    // makes it. One byte a page is enough, and leaves filling the picture to its owner.
    constexpr std::size_t SmallPage = 4096;
    const long long before = threadCpuMicroseconds();
    auto* const first = static_cast<volatile unsigned char*>(memory);
    for (std::size_t at = 0; at < roundedToLargePages(bytes); at += SmallPage)
        first[at] = 0;
    freshMemoryMicroseconds += threadCpuMicroseconds() - before;
    return memory;
}

long long freshPictureMemoryMicroseconds() {
    return freshMemoryMicroseconds.load();
}

void freePictureMemory(void* memory, std::size_t bytes) noexcept {
    if (bytes < LargePictureBytes) {
        ::operator delete(memory);
        return;
    }
    std::free(memory);
}

} // namespace platform
