#include "translation/consistency_groups.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_scan.h"
#include "translation/text_tokens.h"

namespace glossator {

namespace {

std::string_view TrimmedBlanks(std::string_view text) noexcept
{
    const std::size_t leading = text_tokens::LeadingBlanks(text);
    const std::size_t trailing = text_tokens::TrailingBlanks(text, leading);
    return text.substr(leading, text.size() - leading - trailing);
}

// A translation as the groups compare it: without its blanks at the ends and
// its access-key marks (a doubled && is an ampersand and stays).
std::string Compared(std::string_view text)
{
    text = TrimmedBlanks(text);
    std::string compared;
    compared.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                compared += text[i++];
            else
                continue;
        }
        compared += text[i];
    }
    return compared;
}

bool Judged(const TMsgElement& message) noexcept
{
    return (message.Status == msDone || message.Status == msModified) && !text_tokens::IsBlank(message.Text);
}

// 32 bits of a text's hash, never 0 (which stands for a blank text).
std::uint32_t TextHash32(std::string_view text) noexcept
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8)
        h = (h ^ byte_scan::Load(text.data() + i)) * 0x100000001B3ull + (h >> 41);
    if (i < text.size()) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, text.data() + i, text.size() - i);
        h = (h ^ tail) * 0x100000001B3ull + (h >> 41);
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h) | 1u;
}

// Two bits per slot of hashes: seen, and seen again. A text whose slot
// was seen once only has no equal, which spares sorting most messages.
// About sixteen slots a text, up to 2^24: a small file clears little memory.
class SeenTwice {
public:
    explicit SeenTwice(std::size_t texts)
        : slotBits_(SlotBits(texts)), seen_(std::size_t {1} << (slotBits_ - 6)), again_(seen_.size())
    {
    }
    void Add(std::uint32_t hash) noexcept
    {
        const std::uint32_t slot = hash >> (32 - slotBits_);
        const std::uint64_t bit = std::uint64_t {1} << (slot & 63);
        std::uint64_t& seen = seen_[slot >> 6];
        if (seen & bit)
            again_[slot >> 6] |= bit;
        seen |= bit;
    }
    bool Again(std::uint32_t hash) const noexcept
    {
        const std::uint32_t slot = hash >> (32 - slotBits_);
        return (again_[slot >> 6] >> (slot & 63)) & 1u;
    }

private:
    static int SlotBits(std::size_t texts) noexcept
    {
        int bits = 10;
        while (bits < 24 && (std::size_t {1} << bits) < texts * 16)
            ++bits;
        return bits;
    }

    int slotBits_;
    std::vector<std::uint64_t> seen_;
    std::vector<std::uint64_t> again_;
};

}  // namespace

void ConsistencyGroups::Clear() noexcept
{
    members_ = {};
    groupStarts_ = {};
    marked_ = {};
    groupOfPosition_ = {};
}

void ConsistencyGroups::Build(const MessageTable& reference, const MessageTable& custom)
{
    Clear();
    const auto& entries = reference.Entries();
    const std::size_t count = std::min(entries.size(), custom.Entries().size());
    if (count < 2)
        return;
    std::vector<std::uint32_t> hashes(count);
    std::vector<std::uint64_t> candidates;
    {
        SeenTwice seen(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view text = TrimmedBlanks(entries[i].message.Text);
            hashes[i] = text.empty() ? 0 : TextHash32(text);
            if (hashes[i] != 0)
                seen.Add(hashes[i]);
        }
        for (std::size_t i = 0; i < count; ++i)
            if (hashes[i] != 0 && seen.Again(hashes[i]))
                candidates.push_back(std::uint64_t {hashes[i]} << 32 | i);
    }
    hashes = {};
    std::sort(candidates.begin(), candidates.end());
    groupStarts_.push_back(0);
    std::vector<std::uint32_t> run;
    for (std::size_t begin = 0; begin < candidates.size();) {
        std::size_t end = begin + 1;
        while (end < candidates.size() && candidates[end] >> 32 == candidates[begin] >> 32)
            ++end;
        if (end - begin >= 2) {
            // Equal hashes; the texts say which are equal.
            run.clear();
            for (std::size_t k = begin; k < end; ++k)
                run.push_back(static_cast<std::uint32_t>(candidates[k]));
            const auto textOf = [&](std::uint32_t at) { return TrimmedBlanks(entries[at].message.Text); };
            std::stable_sort(run.begin(), run.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return textOf(a) < textOf(b); });
            for (std::size_t a = 0; a < run.size();) {
                std::size_t b = a + 1;
                while (b < run.size() && textOf(run[b]) == textOf(run[a]))
                    ++b;
                if (b - a >= 2) {
                    members_.insert(members_.end(), run.begin() + static_cast<std::ptrdiff_t>(a),
                                    run.begin() + static_cast<std::ptrdiff_t>(b));
                    groupStarts_.push_back(static_cast<std::uint32_t>(members_.size()));
                }
                a = b;
            }
        }
        begin = end;
    }
    candidates = {};
    if (members_.empty()) {
        Clear();
        return;
    }
    marked_.assign(members_.size(), 0);
    groupOfPosition_.reserve(members_.size());
    for (std::size_t g = 0; g + 1 < groupStarts_.size(); ++g)
        for (std::uint32_t m = groupStarts_[g]; m < groupStarts_[g + 1]; ++m)
            groupOfPosition_.push_back(std::uint64_t {members_[m]} << 32 | g);
    std::sort(groupOfPosition_.begin(), groupOfPosition_.end());
    for (std::size_t g = 0; g + 1 < groupStarts_.size(); ++g)
        Judge(static_cast<int>(g), custom);
}

int ConsistencyGroups::GroupOf(int position) const noexcept
{
    if (position < 0)
        return -1;
    const std::uint64_t from = std::uint64_t {static_cast<std::uint32_t>(position)} << 32;
    const auto it = std::lower_bound(groupOfPosition_.begin(), groupOfPosition_.end(), from);
    if (it == groupOfPosition_.end() || *it >> 32 != static_cast<std::uint32_t>(position))
        return -1;
    return static_cast<int>(*it & 0xFFFFFFFFu);
}

std::span<const std::uint32_t> ConsistencyGroups::Members(int group) const noexcept
{
    const auto g = static_cast<std::size_t>(group);
    return std::span<const std::uint32_t>(members_).subspan(groupStarts_[g], groupStarts_[g + 1] - groupStarts_[g]);
}

void ConsistencyGroups::Judge(int group, const MessageTable& custom)
{
    const std::span<const std::uint32_t> members = Members(group);
    const std::size_t first = groupStarts_[static_cast<std::size_t>(group)];
    const auto& entries = custom.Entries();
    // The judged members' translations as compared, with their place in the group.
    std::vector<std::pair<std::string, std::size_t>> judged;
    for (std::size_t k = 0; k < members.size(); ++k) {
        marked_[first + k] = 0;
        if (members[k] < entries.size() && Judged(entries[members[k]].message))
            judged.emplace_back(Compared(entries[members[k]].message.Text), k);
    }
    if (judged.size() < 2)
        return;
    std::sort(judged.begin(), judged.end());
    // The most common translation, unless another is as common.
    std::size_t best = 0;
    std::size_t bestCount = 0;
    bool tie = false;
    bool several = false;
    for (std::size_t a = 0; a < judged.size();) {
        std::size_t b = a + 1;
        while (b < judged.size() && judged[b].first == judged[a].first)
            ++b;
        several = several || a != 0;
        if (b - a > bestCount) {
            best = a;
            bestCount = b - a;
            tie = false;
        } else if (b - a == bestCount) {
            tie = true;
        }
        a = b;
    }
    if (!several)
        return;
    for (const auto& [text, k] : judged)
        if (tie || text != judged[best].first)
            marked_[first + k] = 1;
}

std::vector<int> ConsistencyGroups::Rejudge(std::span<const int> positions, const MessageTable& custom)
{
    std::vector<int> groups;
    for (const int position : positions)
        if (const int group = GroupOf(position); group >= 0)
            groups.push_back(group);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    std::vector<int> touched;
    for (const int group : groups) {
        Judge(group, custom);
        for (const std::uint32_t member : Members(group))
            touched.push_back(static_cast<int>(member));
    }
    std::sort(touched.begin(), touched.end());
    return touched;
}

bool ConsistencyGroups::Marked(int position) const noexcept
{
    const int group = GroupOf(position);
    if (group < 0)
        return false;
    const std::span<const std::uint32_t> members = Members(group);
    const auto it = std::lower_bound(members.begin(), members.end(), static_cast<std::uint32_t>(position));
    return marked_[groupStarts_[static_cast<std::size_t>(group)] + static_cast<std::size_t>(it - members.begin())] != 0;
}

std::vector<int> ConsistencyGroups::MarkedPositions() const
{
    std::vector<int> positions;
    for (std::size_t m = 0; m < members_.size(); ++m)
        if (marked_[m] != 0)
            positions.push_back(static_cast<int>(members_[m]));
    std::sort(positions.begin(), positions.end());
    return positions;
}

Finding ConsistencyGroups::Describe(int position, const MessageTable& custom,
                                    const std::function<std::string(int)>& keyOf) const
{
    Finding finding {CheckId::Inconsistent, {}};
    const int group = GroupOf(position);
    if (group < 0)
        return finding;
    const auto& entries = custom.Entries();
    const std::string own = Compared(entries[static_cast<std::size_t>(position)].message.Text);
    // Each other translation once, as its first member writes it, with the keys that hold it.
    std::vector<std::string> others;
    for (const std::uint32_t member : Members(group)) {
        if (static_cast<int>(member) == position || member >= entries.size() || !Judged(entries[member].message))
            continue;
        const std::string compared = Compared(entries[member].message.Text);
        if (compared == own)
            continue;
        const auto seen = std::find(others.begin(), others.end(), compared);
        if (seen == others.end()) {
            others.push_back(compared);
            finding.clauses.push_back({0, {std::string(TrimmedBlanks(entries[member].message.Text)), keyOf(member)}});
        } else {
            std::string& keys = finding.clauses[static_cast<std::size_t>(seen - others.begin())].arguments[1];
            keys += ", ";
            keys += keyOf(member);
        }
    }
    return finding;
}

std::size_t ConsistencyGroups::Bytes() const noexcept
{
    return members_.capacity() * sizeof(std::uint32_t) + groupStarts_.capacity() * sizeof(std::uint32_t) +
           marked_.capacity() + groupOfPosition_.capacity() * sizeof(std::uint64_t);
}

}  // namespace glossator
