#include "translation/message_marks.h"

namespace glossator {

namespace {

// FNV-1a: stable across runs and builds, since review files keep it.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull) noexcept
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

std::uint64_t TextHash(std::string_view text) noexcept { return Fnv1a(text); }

std::uint64_t TextsHash(std::string_view reference, std::string_view translation) noexcept
{
    // The separator keeps "ab"+"c" apart from "a"+"bc".
    return Fnv1a(translation, Fnv1a(std::string_view("\0", 1), Fnv1a(reference)));
}

}  // namespace glossator
