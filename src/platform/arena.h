#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "huge_page_buffer.h"

namespace glossator {

// Append-only storage of byte strings. A string stored never moves until
// Clear(), so the views handed out stay valid, the arena's own moves included.
// Chunks double in size up to a ceiling; the large ones sit on huge pages.
//
// A string can also be built in place, piece by piece, then Finish()ed:
//     arena.Append(a); arena.Append('='); std::string_view s = arena.Finish();
// Until Finish() the pieces may move to a larger chunk, so no view of them is
// handed out before.
class Arena {
public:
    static constexpr std::size_t kFirstChunk = std::size_t{64} << 10;
    static constexpr std::size_t kLargestChunk = std::size_t{64} << 20;

    Arena() noexcept = default;
    Arena(Arena&& other) noexcept;
    Arena& operator=(Arena&& other) noexcept;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // Append(bytes) then Finish().
    std::string_view Store(std::string_view bytes)
    {
        Append(bytes);
        return Finish();
    }

    void Append(std::string_view bytes)
    {
        if (bytes.size() > static_cast<std::size_t>(end_ - cursor_))
            Grow(bytes.size());
        if (!bytes.empty())
            std::memcpy(cursor_, bytes.data(), bytes.size());
        cursor_ += bytes.size();
    }
    void Append(char c)
    {
        if (cursor_ == end_)
            Grow(1);
        *cursor_++ = c;
    }
    // Room for length more bytes of the string being built, to write into
    // directly; the pointer holds until the next Append, Extend or Reserve.
    // What is left unwritten goes back with Unappend.
    char* Extend(std::size_t length)
    {
        if (length > static_cast<std::size_t>(end_ - cursor_))
            Grow(length);
        char* at = cursor_;
        cursor_ += length;
        return at;
    }
    // Gives back the last length bytes of the string being built.
    void Unappend(std::size_t length) noexcept { cursor_ -= length; }
    // The string being built so far, which may still move.
    std::size_t PendingSize() const noexcept { return static_cast<std::size_t>(cursor_ - begin_); }

    // The string built since the last Finish or Store, now stable.
    std::string_view Finish() noexcept
    {
        const std::string_view done(begin_, PendingSize());
        used_ += done.size();
        begin_ = cursor_;
        return done;
    }

    // Makes room for bytes more without a new chunk after that.
    void Reserve(std::size_t bytes);

    // Bytes of the strings stored.
    std::size_t BytesUsed() const noexcept { return used_; }
    // Bytes of the chunks held.
    std::size_t BytesReserved() const noexcept { return reserved_; }

    // Whether the byte at p is one of the arena's.
    bool Holds(const char* p) const noexcept;

    // Forgets every string and frees the chunks.
    void Clear() noexcept;

private:
    // A new chunk holding the pending string and at least more bytes after it.
    void Grow(std::size_t more);

    std::vector<HugePageBuffer> chunks_;
    char* begin_ = nullptr;   // start of the string being built
    char* cursor_ = nullptr;  // its end
    char* end_ = nullptr;     // end of the current chunk
    std::size_t used_ = 0;
    std::size_t reserved_ = 0;
    std::size_t nextChunk_ = kFirstChunk;
};

}  // namespace glossator
