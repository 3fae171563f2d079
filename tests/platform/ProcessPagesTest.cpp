#include "platform/ProcessPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uintptr_t kMB = std::uintptr_t{1} << 20;
constexpr std::uintptr_t kLargePage = 2 * kMB;
constexpr std::uintptr_t kPage = 4096;

// Heaps of every position against the 2 MB boundaries: just below one, on one, just above,
// with a small and a large free top. The request must outgrow the top (else the heap would
// not grow and no span would come), and the top it leaves must begin in the page below an
// untouched, aligned span: a span one byte of which is written before it is marked never
// gets a large page.
TEST(ProcessPages, PlanLeavesTheTopBelowAnUntouchedSpan) {
    const std::uintptr_t base = 0x2000'0000;
    const std::vector<std::uintptr_t> breaks = {
        base - 3 * kPage, base - kPage, base - 16,  base,
        base + 16,        base + kPage, base + kMB, base + kLargePage - kPage};
    const std::vector<std::uintptr_t> tops = {0, 16, 2 * kPage, 200 * 1024, kLargePage - 16};
    for (const std::uintptr_t breakEnd : breaks) {
        for (const std::uintptr_t topSize : tops) {
            const std::uintptr_t topStart = breakEnd - topSize;
            const QEL_HeapPlan plan = QEL_PlanHeap(topStart, breakEnd);
            SCOPED_TRACE(testing::Message()
                         << std::hex << "top " << topStart << " break " << breakEnd);
            ASSERT_NE(plan.request, 0u);
            EXPECT_EQ(plan.spanStart % kLargePage, 0u);
            EXPECT_GT(plan.request, topSize);
            const std::uintptr_t newTop = topStart + plan.request;
            EXPECT_LT(newTop + 64, plan.spanStart);
            EXPECT_GE(newTop + kPage, plan.spanStart);
        }
    }
}

// Addresses that are not a heap grown by the break (an allocator of its own, a top far
// from the break) plan nothing.
TEST(ProcessPages, NoPlanForAddressesOfAnotherAllocator) {
    const std::uintptr_t breakEnd = 0x2000'0000;
    const struct {
        std::uintptr_t topStart;
        std::uintptr_t breakEnd;
    } cases[] = {{0, breakEnd},
                 {breakEnd + 16, breakEnd},
                 {breakEnd - kLargePage, breakEnd},
                 {0x6020'0000'0010, breakEnd}};
    for (const auto& c : cases) {
        EXPECT_EQ(QEL_PlanHeap(c.topStart, c.breakEnd).request, 0u) << std::hex << c.topStart;
    }
}

// What is marked after the growth: the whole 2 MB spans from the plan's start below the
// new break, and nothing when the top did not stay below the span or no span was passed.
TEST(ProcessPages, SpanToMarkAfterTheGrowth) {
    const QEL_HeapPlan plan{0x1f'f000, 0x2000'0000};
    const std::uintptr_t topBelow = 0x1fff'f100;
    const struct {
        QEL_HeapPlan plan;
        std::uintptr_t topStart;
        std::uintptr_t breakEnd;
        std::uintptr_t start;
        std::size_t size;
    } cases[] = {
        {plan, topBelow, 0x2040'0000, 0x2000'0000, 4 * kMB},
        {plan, topBelow, 0x203f'f000, 0x2000'0000, 2 * kMB},
        {plan, topBelow, 0x201f'f000, 0, 0},           // not one whole span
        {plan, 0x2000'0000, 0x2040'0000, 0, 0},        // the top's header would be in it
        {QEL_HeapPlan{}, topBelow, 0x2040'0000, 0, 0}, // nothing was planned
    };
    for (const auto& c : cases) {
        const QEL_HeapSpan span = QEL_HeapSpanToMark(c.plan, c.topStart, c.breakEnd);
        EXPECT_EQ(span.start, c.start) << std::hex << c.breakEnd;
        EXPECT_EQ(span.size, c.size) << std::hex << c.breakEnd;
    }
}

// In a process whose allocator is the C library's the heap is prepared for real, in one
// with a sanitizer's allocator nothing happens; either way allocation goes on as before.
TEST(ProcessPages, PreparedProcessAllocatesAsBefore) {
    QEL_PrepareHeap();
    QEL_PrepareHeap();
    QEL_MapProgramCode();
    std::vector<std::vector<char>> blocks;
    for (std::size_t size = 16; size <= 8 * kMB; size *= 2) {
        blocks.emplace_back(size, 'x');
    }
    for (const auto& block : blocks) {
        EXPECT_EQ(block.back(), 'x');
    }
}

} // namespace
