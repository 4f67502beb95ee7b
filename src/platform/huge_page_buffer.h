#pragma once

#include <cstddef>
#include <string_view>

namespace glossator {

// An owning byte buffer of fixed capacity. A large one sits on anonymous
// memory aligned to 2 MiB and asks for transparent huge pages: faulting in a
// fresh 4 KiB page at a time dominates reading a large file. A small one is a
// plain allocation. The bytes never move while the buffer lives, moves included.
class HugePageBuffer {
public:
    static constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

    HugePageBuffer() noexcept = default;
    // Room for at least capacity bytes, size 0. Throws std::bad_alloc.
    explicit HugePageBuffer(std::size_t capacity);
    ~HugePageBuffer();

    HugePageBuffer(HugePageBuffer&& other) noexcept;
    HugePageBuffer& operator=(HugePageBuffer&& other) noexcept;
    HugePageBuffer(const HugePageBuffer&) = delete;
    HugePageBuffer& operator=(const HugePageBuffer&) = delete;

    char* data() noexcept { return data_; }
    const char* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }
    // What was asked for, rounded up to whole huge pages when large.
    std::size_t capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return size_ == 0; }
    // Bytes it grows into are left as they are: not zeroed, so not touched.
    // Throws std::length_error beyond the capacity.
    void resize(std::size_t size);
    std::string_view view() const noexcept { return {data_, size_}; }

private:
    void Release() noexcept;

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Asks for huge pages on the whole 2 MiB aligned stretches inside
// [data, data + size), for memory not allocated here (a large std::vector or
// std::string). Best done before the memory is first touched; failure is
// ignored, the memory only faults in more slowly.
void AdviseHugePages(void* data, std::size_t size) noexcept;

// Whether the system hands out transparent huge pages to memory that asks for
// them: "always" or "madvise" in /sys/kernel/mm/transparent_hugepage/enabled.
bool TransparentHugePagesEnabled();

}  // namespace glossator
