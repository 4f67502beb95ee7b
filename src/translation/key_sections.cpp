/*
 * Gives each section name of a reference a number and finds it again whatever the case of its
 * ASCII letters. names_ leads from number to name as first written, numbers_ from folded name to
 * number, and Add keeps the two in step. The two reserved numbers are never in numbers_, so no
 * name leads to them through it.
 */
#include "translation/key_sections.h"

#include "platform/key_compare.h"
#include "platform/text_codec.h"

namespace glossator {

namespace {

std::string Folded(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(FoldAsciiLetter(static_cast<unsigned char>(c)));
    return folded;
}

}  // namespace

void KeySections::Clear()
{
    // Empty names fill the reserved places 0 and 1, so the first section added gets number 2.
    names_.assign(kAboveFirst + 1, std::string());
    numbers_.clear();
    anyQualified_ = false;
    longestPrefix_ = 0;
}

std::uint32_t KeySections::Add(std::string_view name)
{
    const auto number = static_cast<std::uint32_t>(names_.size());
    // An entry that exists is left alone: after "Messages", adding "MESSAGES" returns the same
    // number and the first spelling stays.
    const auto [at, added] = numbers_.try_emplace(Folded(name), number);
    if (added)
        names_.emplace_back(name);
    return at->second;
}

std::uint32_t KeySections::Find(std::string_view name) const
{
    const auto at = numbers_.find(Folded(name));
    return at == numbers_.end() ? kUnqualified : at->second;
}

std::string_view KeySections::Name(std::uint32_t section) const
{
    return section < names_.size() ? std::string_view(names_[section]) : std::string_view();
}

std::uint32_t KeySections::FindSame(const KeySections& other, std::uint32_t section) const
{
    if (section == kAboveFirst || section == kUnqualified)
        return section;
    return Find(other.Name(section));
}

void KeySections::NoteQualified(std::uint32_t section)
{
    anyQualified_ = true;
    if (section > kAboveFirst) {
        // For a section "Messages" this is 8 + 3 = 11.
        const int prefix = static_cast<int>(Name(section).size()) + 3;  // "[", "] "
        if (prefix > longestPrefix_)
            longestPrefix_ = prefix;
    }
}

std::string KeySections::ShownKey(std::string_view key, std::uint32_t section) const
{
    if (section <= kAboveFirst)
        return DecodeAnsi(key);
    std::string shown;
    shown.append("[").append(Name(section)).append("] ").append(DecodeAnsi(key));
    return shown;
}

}  // namespace glossator
