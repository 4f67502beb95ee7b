/*
 * Hands out stable strings by filling one chunk at a time and never moving what is finished. The
 * inline methods write at the cursor and call Grow when the current chunk is too short; Grow
 * carries over only the unfinished string. Older chunks are kept until Clear, since finished views
 * point into them.
 */
#include "arena.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>

namespace glossator {

Arena::Arena(Arena&& other) noexcept
    : chunks_(std::move(other.chunks_)),
      begin_(std::exchange(other.begin_, nullptr)),
      cursor_(std::exchange(other.cursor_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      used_(std::exchange(other.used_, 0)),
      reserved_(std::exchange(other.reserved_, 0)),
      nextChunk_(std::exchange(other.nextChunk_, kFirstChunk))
{
    other.chunks_.clear();
}

Arena& Arena::operator=(Arena&& other) noexcept
{
    if (this != &other) {
        // Frees this arena's own chunks, which ends every view it handed out.
        Clear();
        chunks_ = std::move(other.chunks_);
        other.chunks_.clear();
        begin_ = std::exchange(other.begin_, nullptr);
        cursor_ = std::exchange(other.cursor_, nullptr);
        end_ = std::exchange(other.end_, nullptr);
        used_ = std::exchange(other.used_, 0);
        reserved_ = std::exchange(other.reserved_, 0);
        nextChunk_ = std::exchange(other.nextChunk_, kFirstChunk);
    }
    return *this;
}

void Arena::Grow(std::size_t more)
{
    const std::size_t pending = PendingSize();
    // Keeps the sum below from wrapping round to a chunk that is too small.
    if (more > SIZE_MAX / 2 - pending)
        throw std::bad_alloc();
    // With 10 bytes pending and 100000 more wanted, a first chunk of 65536 is too small, so 100010
    // are asked for. The next size still doubles from 65536 to 131072, whatever was asked.
    HugePageBuffer chunk(std::max(nextChunk_, pending + more));
    nextChunk_ = std::min(nextChunk_ * 2, kLargestChunk);
    if (pending > 0)
        std::memcpy(chunk.data(), begin_, pending);
    // The vector may reallocate, but the buffers it holds keep their bytes.
    chunks_.push_back(std::move(chunk));
    HugePageBuffer& added = chunks_.back();
    reserved_ += added.capacity();
    // The unused tail of the previous chunk is given up.
    begin_ = added.data();
    cursor_ = begin_ + pending;
    end_ = begin_ + added.capacity();
}

void Arena::Reserve(std::size_t bytes)
{
    if (bytes > static_cast<std::size_t>(end_ - cursor_))
        Grow(bytes);
}

bool Arena::Holds(const char* p) const noexcept
{
    // std::less orders pointers into unrelated buffers, which the built-in < does not promise.
    const std::less<const char*> before;
    return std::any_of(chunks_.begin(), chunks_.end(), [&](const HugePageBuffer& chunk) {
        return !before(p, chunk.data()) && before(p, chunk.data() + chunk.capacity());
    });
}

void Arena::Clear() noexcept
{
    chunks_.clear();
    begin_ = cursor_ = end_ = nullptr;
    used_ = reserved_ = 0;
    nextChunk_ = kFirstChunk;
}

}  // namespace glossator
