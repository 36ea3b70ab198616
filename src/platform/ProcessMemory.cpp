#include "platform/ProcessMemory.h"

#include <malloc.h>

void KeepFreedMemory() {
    // Blocks up to 32 MiB come from the heap rather than from mappings of their own (which go
    // back to the system when freed), and up to 64 MiB of free memory at the top of the heap
    // stays there.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}
