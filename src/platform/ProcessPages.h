#pragma once

// The host process's pages mapped in bulk rather than one fault at a time. A run touches
// about a megabyte of heap and code spread over most of the program; taken page by page
// that is a few hundred page faults, which on a virtual machine cost more than the
// calculation itself.
//
// The heap comes in large pages: with the system's transparent large pages the first
// touch of each 2 MB span maps it whole, and only memory the run touches is mapped.

#include <cstddef>
#include <cstdint>

// Where the heap's growth must go so that a 2 MB span above it is untouched when it is
// marked for large pages: the allocator's free top begins at `topStart`, the break lies
// at `breakEnd`. `request` bytes, taken from the top, move its start to one page below
// `spanStart`; zero when the addresses are not those of a heap grown by the break.
struct QEL_HeapPlan {
    std::size_t request = 0;
    std::uintptr_t spanStart = 0;
};
QEL_HeapPlan QEL_PlanHeap(std::uintptr_t topStart, std::uintptr_t breakEnd);

// The part to mark once the heap has grown: from the plan's span start to the last
// 2 MB boundary below the new break; empty (0 bytes) when the top did not end below the
// span start or the break did not pass a whole span.
struct QEL_HeapSpan {
    std::uintptr_t start = 0;
    std::size_t size = 0;
};
QEL_HeapSpan QEL_HeapSpanToMark(const QEL_HeapPlan& plan, std::uintptr_t topStart,
                                std::uintptr_t breakEnd);

// Grows the heap as planned and marks its span for large pages; keeps freed memory at
// the top for the next input of a batch. Call it first thing in main, before the heap
// has grown. Does nothing where the allocator is not the C library's (sanitizer builds)
// or the system refuses; nothing else changes then.
void QEL_PrepareHeap();

// Maps the program's code, already in the file cache, in one call. Does nothing where the
// system does not offer it.
void QEL_MapProgramCode();
