/*
 * Provides memory that the kernel can back by huge pages. HugePageBuffer maps aligned memory from
 * 2 MiB up and uses malloc below that; Release picks the matching way to free from capacity_
 * alone, so that field must stay as the constructor set it. AdviseHugePages gives the same advice
 * for memory owned elsewhere.
 */
#include "huge_page_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace glossator {

namespace {

constexpr std::size_t kHuge = HugePageBuffer::kHugePageSize;

bool IsLarge(std::size_t capacity) noexcept
{
    return capacity >= kHuge;
}

// Maps one huge page more than needed and trims both ends, so the start is
// 2 MiB aligned: the kernel can only back aligned 2 MiB ranges by a huge page.
char* MapAligned(std::size_t size)
{
    void* raw = ::mmap(nullptr, size + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(raw);
    // Rounds up to the next multiple of 2 MiB. For a size of 2 MiB mapped at 5 MiB, aligned is 6
    // MiB: 1 MiB is cut off in front and, as the mapping ends at 9 MiB, 1 MiB behind.
    const std::uintptr_t aligned = (begin + kHuge - 1) & ~std::uintptr_t{kHuge - 1};
    if (aligned > begin)
        ::munmap(raw, aligned - begin);
    const std::uintptr_t tail = begin + size + kHuge - (aligned + size);
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    // Without huge pages the buffer still works, only slower to fault in.
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

}  // namespace

HugePageBuffer::HugePageBuffer(std::size_t capacity)
{
    if (capacity == 0)
        return;
    if (IsLarge(capacity)) {
        // Rounding up adds almost one huge page and MapAligned another, so this bound keeps both
        // sums from wrapping around.
        if (capacity > SIZE_MAX - 2 * kHuge)
            throw std::bad_alloc();
        // 3 MiB becomes 4 MiB, for instance.
        capacity = (capacity + kHuge - 1) & ~(kHuge - 1);
        data_ = MapAligned(capacity);
    } else {
        data_ = static_cast<char*>(std::malloc(capacity));
        if (data_ == nullptr)
            throw std::bad_alloc();
    }
    capacity_ = capacity;
}

HugePageBuffer::~HugePageBuffer()
{
    Release();
}

HugePageBuffer::HugePageBuffer(HugePageBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{
}

HugePageBuffer& HugePageBuffer::operator=(HugePageBuffer&& other) noexcept
{
    if (this != &other) {
        Release();
        // Emptying other leaves its destructor nothing to free, so the memory keeps one owner.
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void HugePageBuffer::resize(std::size_t size)
{
    if (size > capacity_)
        throw std::length_error("HugePageBuffer::resize beyond the capacity");
    size_ = size;
}

void HugePageBuffer::Release() noexcept
{
    if (data_ == nullptr)
        return;
    if (IsLarge(capacity_))
        ::munmap(data_, capacity_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

void AdviseHugePages(void* data, std::size_t size) noexcept
{
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end down, so no byte outside the range is advised. For 4 MiB
    // starting at 1 MiB, that leaves 2 MiB to 4 MiB.
    const std::uintptr_t first = (begin + kHuge - 1) & ~std::uintptr_t{kHuge - 1};
    const std::uintptr_t last = (begin + size) & ~std::uintptr_t{kHuge - 1};
    if (size >= kHuge && first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

bool TransparentHugePagesEnabled()
{
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    // If the file cannot be read, modes stays empty and the answer is false.
    std::getline(in, modes);
    // The mode in force is the one in brackets.
    return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
}

}  // namespace glossator
