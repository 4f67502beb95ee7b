#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "translation/message_checks.h"
#include "translation/message_table.h"
#include "platform/translate_noop.h"

namespace glossator {

// inconsistent: one English text translated more than one way in a file.
inline constexpr const char* kInconsistentWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "also translated as \"%1\" in %2"),
};

// The messages whose reference texts are the same once the blanks at their
// ends are set aside, two or more to a group, and those of them the
// inconsistent check marks: the Done and Modified members whose translation
// (access keys and blanks at the ends set aside, "…" read as "...") differs from the most common
// translation of their group, or all of them where no translation is the
// most common. Members that are New or To do, or whose translation is
// blank, are not judged. Positions are those of the two tables, entry for
// entry.
class ConsistencyGroups {
public:
    // Which of a reference's first count messages have equal texts: found
    // from the reference alone, so it may be found while a translation is
    // read beside it.
    struct ReferenceGroups {
        // Members of each group side by side, ascending within a group;
        // starts[g] is where group g's begin (one more for the end).
        std::vector<std::uint32_t> members;
        std::vector<std::uint32_t> starts;
        std::size_t count = 0;
    };
    // A sort in place is slower but needs no second buffer as large as the
    // texts' hashes.
    enum class SortMemory : unsigned char { Buffer, InPlace };
    static ReferenceGroups GroupReference(const MessageTable& reference, std::size_t count,
                                          SortMemory memory = SortMemory::Buffer);

    // Groups the reference's messages and judges every group.
    void Build(const MessageTable& reference, const MessageTable& custom);
    // Judges the groups found before for a translation of that reference.
    void Build(ReferenceGroups groups, const MessageTable& custom);
    void Clear() noexcept;

    // Judges again the groups these positions are in (after their
    // translations changed); all their members, ascending, whose marks may
    // have changed with them. The cost is that of the groups.
    std::vector<int> Rejudge(std::span<const int> positions, const MessageTable& custom);

    bool Marked(int position) const noexcept;
    // The marked positions, ascending.
    std::vector<int> MarkedPositions() const;

    // What a marked position's finding names: each other translation of
    // its group with the keys that hold it (keyOf names a position's key).
    Finding Describe(int position, const MessageTable& custom, const std::function<std::string(int)>& keyOf) const;

    std::size_t GroupCount() const noexcept { return groupStarts_.empty() ? 0 : groupStarts_.size() - 1; }
    // Bytes the groups hold.
    std::size_t Bytes() const noexcept;

private:
    // The group a position is in, or -1.
    int GroupOf(int position) const noexcept;
    std::span<const std::uint32_t> Members(int group) const noexcept;
    void Judge(int group, const MessageTable& custom);
    // The same judged on the translations themselves, where two hashes met.
    void JudgeByText(int group, const MessageTable& custom);

    // Members of each group side by side, ascending within a group;
    // groupStarts_[g] is where group g's begin (one more for the end).
    std::vector<std::uint32_t> members_;
    std::vector<std::uint32_t> groupStarts_;
    // Per member: marked.
    std::vector<std::uint8_t> marked_;
    // position << 32 | group, ascending, for each member.
    std::vector<std::uint64_t> groupOfPosition_;
    // Judge's own list, kept between groups: (hash of the compared
    // translation, place in the group) of the members it judges.
    std::vector<std::pair<std::uint64_t, std::size_t>> judged_;
};

}  // namespace glossator
