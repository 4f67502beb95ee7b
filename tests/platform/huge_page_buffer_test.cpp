/*
 * These tests check the buffer's capacity rules, its moves and its failures, then ask the kernel
 * whether large memory can really get huge pages. Requests of at least one huge page must come
 * back aligned and rounded up to whole pages, while smaller ones keep their exact size. The kernel
 * checks read /proc and /sys through two helpers and are skipped where the system cannot answer.
 */
#include "platform/huge_page_buffer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace glossator {
namespace {

constexpr std::size_t kHuge = HugePageBuffer::kHugePageSize;

bool AlignedToHugePage(const char* p)
{
    return reinterpret_cast<std::uintptr_t>(p) % kHuge == 0;
}

TEST(HugePageBuffer, HoldsWhatWasAskedForAndLargeOnesAreWholeAlignedHugePages)
{
    const struct {
        std::size_t asked;
        std::size_t capacity;  // 0: as asked
    } cases[] = {
        {1, 0},
        {4095, 0},
        {kHuge - 1, 0},
        {kHuge, kHuge},
        {kHuge + 1, 2 * kHuge},
        {3 * kHuge + 5, 4 * kHuge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        HugePageBuffer buffer(c.asked);
        EXPECT_EQ(buffer.size(), 0u);
        EXPECT_EQ(buffer.capacity(), c.capacity ? c.capacity : c.asked);
        if (c.asked >= kHuge) {
            EXPECT_TRUE(AlignedToHugePage(buffer.data()));
        }
        // Every byte of the capacity is ours: the trimmed ends of the mapping
        // must not cut into it.
        std::memset(buffer.data(), 'x', buffer.capacity());
        // The bytes were written through data() while the size was still 0. Resizing must only
        // count them in, not clear them, or the comparison below fails.
        buffer.resize(buffer.capacity());
        EXPECT_EQ(buffer.view(), std::string(buffer.capacity(), 'x'));
        // A refused resize must also leave the size as it was.
        EXPECT_THROW(buffer.resize(buffer.capacity() + 1), std::length_error);
        EXPECT_EQ(buffer.size(), buffer.capacity());
    }
}

TEST(HugePageBuffer, EmptyBufferHasNothing)
{
    HugePageBuffer buffers[] = {HugePageBuffer(), HugePageBuffer(0)};
    for (HugePageBuffer& buffer : buffers) {
        EXPECT_EQ(buffer.capacity(), 0u);
        EXPECT_TRUE(buffer.view().empty());
        EXPECT_THROW(buffer.resize(1), std::length_error);
    }
}

TEST(HugePageBuffer, MovingKeepsTheBytesWhereTheyAre)
{
    // One capacity lies below a huge page and one above, so both the exact and the rounded kind of
    // buffer are moved.
    for (const std::size_t capacity : {std::size_t{16}, 2 * kHuge}) {
        SCOPED_TRACE(capacity);
        HugePageBuffer a(capacity);
        std::memcpy(a.data(), "abc", 3);
        a.resize(3);
        const char* bytes = a.data();

        HugePageBuffer b(std::move(a));
        EXPECT_EQ(b.data(), bytes);
        EXPECT_EQ(b.view(), "abc");
        EXPECT_EQ(a.capacity(), 0u);
        EXPECT_EQ(a.data(), nullptr);

        HugePageBuffer c(capacity);  // its own memory is released on assignment
        c = std::move(b);
        EXPECT_EQ(c.data(), bytes);
        EXPECT_EQ(c.capacity(), capacity);
        EXPECT_EQ(c.view(), "abc");
    }
}

TEST(HugePageBuffer, MemoryThatCannotBeHadThrowsBadAlloc)
{
    // The first two sizes catch wrapping arithmetic: rounding SIZE_MAX up to whole pages
    // overflows, and SIZE_MAX - kHuge survives the rounding but overflows once another page is
    // added for alignment. The last one does not wrap but is more than can be mapped.
    for (const std::size_t capacity : {SIZE_MAX, SIZE_MAX - kHuge, std::size_t{1} << 62}) {
        SCOPED_TRACE(capacity);
        EXPECT_THROW(HugePageBuffer{capacity}, std::bad_alloc);
    }
}

// The kernel's own verdict on the mapping holding address: aligned, asked for
// huge pages, and the system allows them. None when the kernel does not say.
std::optional<bool> EligibleForHugePages(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inMapping = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t begin = 0, end = 0;
        // Only the header line of a mapping starts with two hexadecimal numbers joined by a dash.
        // A detail line such as "AnonHugePages:" yields at most one number, its leading "A", and
        // so leaves inMapping alone.
        if (std::sscanf(line.c_str(), "%zx-%zx ", &begin, &end) == 2) {
            inMapping = begin <= at && at < end;
            continue;
        }
        if (inMapping && line.rfind("THPeligible:", 0) == 0)
            return line.find('1') != std::string::npos;
    }
    return std::nullopt;
}

bool HugePagesOnlyWhenAsked()
{
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    // The kernel lists all modes and puts the active one in brackets, as in "always [madvise]
    // never". An unreadable file leaves the line empty and gives false.
    return modes.find("[madvise]") != std::string::npos;
}

TEST(HugePageBuffer, LargeMemoryIsEligibleForHugePages)
{
    if (!TransparentHugePagesEnabled())
        GTEST_SKIP() << "transparent huge pages are off on this system";
    // Any mapped address will do here: the test is whether there is an answer, not whether it is
    // yes.
    if (!EligibleForHugePages(&kHuge))
        GTEST_SKIP() << "this kernel does not tell whether a mapping is eligible";

    HugePageBuffer buffer(4 * kHuge);
    EXPECT_EQ(EligibleForHugePages(buffer.data()), true);

    // Memory allocated elsewhere: only the aligned stretches inside it.
    std::vector<char> vector(5 * kHuge);
    AdviseHugePages(vector.data(), vector.size());
    // Rounds up to the next huge page boundary; an address already on one stays put.
    const auto first = (reinterpret_cast<std::uintptr_t>(vector.data()) + kHuge - 1) & ~(kHuge - 1);
    EXPECT_EQ(EligibleForHugePages(reinterpret_cast<void*>(first)), true);
    // One page and one byte before the end always falls in a whole aligned page of the vector,
    // however its start is aligned.
    EXPECT_EQ(EligibleForHugePages(vector.data() + vector.size() - 1 - kHuge), true);
    // The unaligned head can be told apart only in madvise mode, because in "always" mode it may
    // be eligible without any advice.
    if (HugePagesOnlyWhenAsked() && reinterpret_cast<std::uintptr_t>(vector.data()) != first) {
        EXPECT_EQ(EligibleForHugePages(vector.data()), false);
    }

    AdviseHugePages(vector.data(), kHuge - 1);  // too short to hold one: nothing to do
}

}  // namespace
}  // namespace glossator
