#pragma once
// The heap's growth and return to the system, set once at start.

// Keeps the memory a press frees for the next one. The Mean-Variance
// frontier's wide solves allocate and free some megabyte a press; the C
// library's allocator otherwise gives the top of the heap back to the system
// as soon as 128 KB of it lies free, and takes it again on the next solve,
// page by page, each page a fault: a third of such a press, and more where
// faults are dear (virtual machines). Keeping 8 MB at the top of the heap
// and trimming only beyond 32 MB free costs a desktop program nothing.
void keepFreedMemory();
