#include "platform/ProcessPages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

// The linker's marks of the program's code; absent (null) where this unit lies in a
// shared library the program does not show them to.
extern "C" const char __executable_start __attribute__((weak));
extern "C" const char etext __attribute__((weak));

// A sanitizer brings an allocator of its own: the heap is not the break's then.
#if defined(__SANITIZE_ADDRESS__)
#define ZIRF_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZIRF_OWN_ALLOCATOR 1
#endif
#endif

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22 // Linux 5.14
#endif

namespace {

constexpr std::uintptr_t kSmallPage = 4096;
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// The top's header and the first small allocations stay in the page below the span.
constexpr std::uintptr_t kLead = kSmallPage;
// The allocator's own bookkeeping of a block (header, alignment).
constexpr std::uintptr_t kBlockOverhead = 64;

std::uintptr_t AlignUp(std::uintptr_t address) {
    return (address + kLargePage - 1) & ~(kLargePage - 1);
}

std::uintptr_t AlignDown(std::uintptr_t address) {
    return address & ~(kLargePage - 1);
}

#ifndef ZIRF_OWN_ALLOCATOR
// Two large pages: a run's heap fits into them with room to spare.
constexpr std::size_t kSpanBytes = std::size_t{2} * kLargePage;
// Freed memory stays with the process (below this much at the top): returned, its
// pages would fault again for the next input.
constexpr int kKeepTop = 64 << 20;
// Blocks up to this size come from the heap: the planned request is one.
constexpr int kHeapBlocksUpTo = 16 << 20;
// The allocator's usual growth beyond a request, restored once the heap has grown.
constexpr int kUsualTopPad = 128 << 10;

std::uintptr_t BreakEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

// The allocator's free top reaches to the break; its size is what could be given back.
std::uintptr_t TopStart(std::uintptr_t breakEnd) {
    return breakEnd - mallinfo2().keepcost;
}

// Held for the life of the process and never written: its pages are never mapped.
void* g_heapLead = nullptr;
#endif

} // namespace

QEL_HeapPlan QEL_PlanHeap(std::uintptr_t topStart, std::uintptr_t breakEnd) {
    if (topStart == 0 || topStart > breakEnd || breakEnd - topStart >= kLargePage) {
        return {};
    }
    // Beyond the break: the request outgrows the top, and the heap grows by a whole span.
    const std::uintptr_t spanStart = AlignUp(breakEnd + kLead + kBlockOverhead);
    return {spanStart - kLead - topStart, spanStart};
}

QEL_HeapSpan QEL_HeapSpanToMark(const QEL_HeapPlan& plan, std::uintptr_t topStart,
                                std::uintptr_t breakEnd) {
    if (plan.request == 0 || topStart >= plan.spanStart) {
        return {};
    }
    const std::uintptr_t end = AlignDown(breakEnd);
    if (end <= plan.spanStart) {
        return {};
    }
    return {plan.spanStart, end - plan.spanStart};
}

void QEL_PrepareHeap() {
#ifndef ZIRF_OWN_ALLOCATOR
    mallopt(M_TRIM_THRESHOLD, kKeepTop);
    mallopt(M_MMAP_THRESHOLD, kHeapBlocksUpTo);
    const std::uintptr_t breakBefore = BreakEnd();
    const QEL_HeapPlan plan = QEL_PlanHeap(TopStart(breakBefore), breakBefore);
    if (plan.request == 0 || g_heapLead != nullptr) {
        return;
    }
    mallopt(M_TOP_PAD, static_cast<int>(kSpanBytes));
    g_heapLead = malloc(plan.request);
    // The block is kept, never used: the compiler must not drop the call.
    asm volatile("" : : "r"(g_heapLead) : "memory");
    mallopt(M_TOP_PAD, kUsualTopPad);
    const std::uintptr_t breakAfter = BreakEnd();
    const QEL_HeapSpan span = QEL_HeapSpanToMark(plan, TopStart(breakAfter), breakAfter);
    if (span.size != 0) {
        static_cast<void>(madvise(reinterpret_cast<void*>(span.start), span.size, MADV_HUGEPAGE));
    }
#endif
}

void QEL_MapProgramCode() {
    if (&__executable_start == nullptr || &etext == nullptr) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(&__executable_start) & ~(kSmallPage - 1);
    const auto end =
        (reinterpret_cast<std::uintptr_t>(&etext) + kSmallPage - 1) & ~(kSmallPage - 1);
    static_cast<void>(madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ));
}
