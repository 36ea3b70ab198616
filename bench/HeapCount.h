#pragma once
// Bytes of heap memory in use, counted by the program's own operator new and delete, and the
// highest count since the last reset of the peak.

#include <cstddef>

std::size_t HeapInUse();
std::size_t HeapPeak();
void ResetHeapPeak();
