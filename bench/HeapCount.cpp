#include "HeapCount.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
std::size_t inUse = 0;
std::size_t peak = 0;

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    inUse += malloc_usable_size(p);
    if (inUse > peak) peak = inUse;
    return p;
}

void Release(void* p) {
    if (p == nullptr) return;
    inUse -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

std::size_t HeapInUse() {
    return inUse;
}
std::size_t HeapPeak() {
    return peak;
}
void ResetHeapPeak() {
    peak = inUse;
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
