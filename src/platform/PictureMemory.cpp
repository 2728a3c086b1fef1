// Large pictures in large pages where the system offers them; small ones as usual.
#include "platform/PictureMemory.h"

#include <cstdlib>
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
    return memory;
}

void freePictureMemory(void* memory, std::size_t bytes) noexcept {
    if (bytes < LargePictureBytes) {
        ::operator delete(memory);
        return;
    }
    std::free(memory);
}

} // namespace platform
