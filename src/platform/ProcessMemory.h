#pragma once
// How the program's memory allocator treats the memory the program frees.

// Keeps freed memory in the process for the next use instead of handing it back to the system
// at once (up to some tens of megabytes). Every report window builds tables and texts of a few
// megabytes and frees them when it closes; memory new to the process costs a page fault for
// every page, which on some virtual machines is slower than everything else a report does.
// Called once, first thing at start-up.
void KeepFreedMemory();
