/*
 * Replaces the global operator new and delete with wrappers over malloc and free. While counting
 * is on, they add or subtract each block's malloc_usable_size and raise the peak whenever the
 * running total passes it. Relaxed atomics are used because only the totals are read.
 */
#include "HeapCount.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// The windowing layer may allocate from threads of its own.
std::atomic<bool> counting = false;
std::atomic<long long> inUse = 0;  // since the count started; a block freed then counts too
std::atomic<long long> peak = 0;

void* Allocate(std::size_t size) {
    // A request of 0 bytes allocates 1, so the pointer returned is non-null.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    if (counting.load(std::memory_order_relaxed)) {
        const auto bytes = static_cast<long long>(malloc_usable_size(p));
        const long long now = inUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
        long long high = peak.load(std::memory_order_relaxed);
        // Raises the peak only while now is above it; a failed exchange reloads high, and the loop
        // tries again.
        while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
        }
    }
    return p;
}

void Release(void* p) {
    if (p == nullptr) return;
    if (counting.load(std::memory_order_relaxed))
        inUse.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void StartHeapCount() {
    // Both totals are reset before counting is switched on, so the wrappers never add to stale
    // values.
    inUse = 0;
    peak = 0;
    counting = true;
}

std::size_t StopHeapCount() {
    counting = false;
    // A block allocated before the start but freed during the count can leave the peak below zero;
    // it is then reported as 0.
    return static_cast<std::size_t>(std::max<long long>(peak.load(), 0));
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
