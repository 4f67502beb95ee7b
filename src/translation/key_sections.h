#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glossator {

// The sections of a reference file, numbered by the place where each first
// stands. A key that stands in more than one of them is one message per
// section, told apart by that number. Names are text (UTF-8), each decoded
// from its own file, so a section keeps its name in a translation saved in
// another encoding; they compare without regard to ASCII letter case.
class KeySections {
public:
    // The section number of a message whose key stands in one section only.
    static constexpr std::uint32_t kUnqualified = 0;
    // Above the first section line.
    static constexpr std::uint32_t kAboveFirst = 1;

    KeySections() { Clear(); }

    void Clear();
    // The number of a section, numbering it when it is new.
    std::uint32_t Add(std::string_view name);
    // The number of a section of the reference; kUnqualified when it has none of that name.
    std::uint32_t Find(std::string_view name) const;
    // The name as the reference first writes it; empty above the first section.
    std::string_view Name(std::uint32_t section) const;
    // The number here of a section of another file's sections: the one of
    // the same name, or above the first for above the first (no name finds
    // it: "[]" names a section of its own); kUnqualified when there is none.
    std::uint32_t FindSame(const KeySections& other, std::uint32_t section) const;

    // Whether some key stands in more than one section; noted while the reference is read.
    bool AnyQualified() const noexcept { return anyQualified_; }
    void NoteQualified(std::uint32_t section);
    // Characters that "[Name] " takes in front of a qualified key, for the longest name.
    int LongestPrefix() const noexcept { return longestPrefix_; }

    // A key (bytes, shown as ANSI characters) as the grids show it, in UTF-8:
    // "[Name] key" for a key qualified by a named section.
    std::string ShownKey(std::string_view key, std::uint32_t section) const;

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::uint32_t> numbers_;  // by the name with its letters folded
    bool anyQualified_ = false;
    int longestPrefix_ = 0;
};

}  // namespace glossator
