/*
 * Replaces the program's global operator new and delete with versions built on malloc and free.
 * The new forms go through two helpers that share a thread-local flag and counter; Start zeroes
 * the counter and sets the flag, Stop clears the flag and returns the count.
 */
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

// Kept per thread, so Start and Stop have to be called on the same thread.
thread_local bool tCounting = false;
thread_local std::uint64_t tCount = 0;

void* Allocate(std::size_t size) {
    if (tCounting)
        ++tCount;
    // malloc(0) may return null, which would read as a failure here, so an empty request takes one
    // byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (tCounting)
        ++tCount;
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become (100 + 63) /
    // 64 * 64 = 128.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Turns the helper's bad_alloc into null; the failed attempt has been counted by then.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace bench {

void AllocationCount::Start() {
    tCount = 0;
    tCounting = true;
}

std::uint64_t AllocationCount::Stop() {
    tCounting = false;
    return tCount;
}

}  // namespace bench
