#pragma once
// The heap memory a piece of work needs: the program's own operator new and delete count the
// bytes of every block between StartHeapCount and StopHeapCount (and only then, so that the
// timed figures run at the allocator's own speed).

#include <cstddef>

void StartHeapCount();
// The highest number of bytes in use above what was in use at the start.
std::size_t StopHeapCount();
