#include "translation/consistency_groups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/byte_scan.h"
#include "translation/text_tokens.h"

namespace glossator {

namespace {

// How many texts ahead the loops over scattered texts fetch them.
constexpr std::size_t kAhead = 16;

std::string_view TrimmedBlanks(std::string_view text) noexcept
{
    const std::size_t leading = text_tokens::LeadingBlanks(text);
    const std::size_t trailing = text_tokens::TrailingBlanks(text, leading);
    return text.substr(leading, text.size() - leading - trailing);
}

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …

// A translation as the groups compare it: without its blanks at the ends and
// its access-key marks (a doubled && is an ampersand and stays), and with
// "..." for "…", which translators of the reference may write for it.
std::string Compared(std::string_view text)
{
    text = TrimmedBlanks(text);
    std::string compared;
    compared.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                compared += text[i++];
            else
                continue;
        } else if (text.substr(i, kEllipsis.size()) == kEllipsis) {
            compared += "...";
            i += kEllipsis.size() - 1;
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

// 64 bits of a text's hash.
std::uint64_t TextHash(std::string_view text) noexcept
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
    return h;
}

// A translation's hash as the groups compare it (Compared), without making it.
std::uint64_t ComparedHash(std::string_view text) noexcept
{
    text = TrimmedBlanks(text);
    if (text.find('&') == std::string_view::npos && text.find(kEllipsis) == std::string_view::npos)
        return TextHash(text);
    return TextHash(Compared(text));
}

// Sorts values by their bits from low to low + bits, keeping the order of
// equal ones: eleven bits a pass, each pass two sequential sweeps.
void RadixSort(std::vector<std::uint64_t>& values, int low, int bits)
{
    constexpr int kDigit = 11;
    std::vector<std::uint64_t> other(values.size());
    for (int shift = low; shift < low + bits; shift += kDigit) {
        std::array<std::size_t, (1u << kDigit) + 1> starts {};
        const auto digit = [&](std::uint64_t v) { return static_cast<std::size_t>((v >> shift) & ((1u << kDigit) - 1)); };
        for (const std::uint64_t v : values)
            ++starts[digit(v) + 1];
        for (std::size_t d = 1; d < starts.size(); ++d)
            starts[d] += starts[d - 1];
        for (const std::uint64_t v : values)
            other[starts[digit(v)]++] = v;
        values.swap(other);
    }
}

// Marks the judged members, sorted by what they compare as, whose
// translation is not the group's most common one, or all of them where no
// translation is the most common.
template <class Compare>
void MarkOddOnes(const std::vector<std::pair<Compare, std::size_t>>& judged, std::uint8_t* marked)
{
    std::size_t best = 0;
    std::size_t bestCount = 0;
    bool tie = false;
    for (std::size_t a = 0; a < judged.size();) {
        std::size_t b = a + 1;
        while (b < judged.size() && judged[b].first == judged[a].first)
            ++b;
        if (b - a > bestCount) {
            best = a;
            bestCount = b - a;
            tie = false;
        } else if (b - a == bestCount) {
            tie = true;
        }
        a = b;
    }
    if (bestCount == judged.size())
        return;
    for (const auto& [compared, k] : judged)
        if (tie || compared != judged[best].first)
            marked[k] = 1;
}

}  // namespace

void ConsistencyGroups::Clear() noexcept
{
    members_ = {};
    groupStarts_ = {};
    marked_ = {};
    groupOfPosition_ = {};
    judged_ = {};
}

void ConsistencyGroups::Build(const MessageTable& reference, const MessageTable& custom)
{
    Build(GroupReference(reference, std::min(reference.Entries().size(), custom.Entries().size())), custom);
}

ConsistencyGroups::ReferenceGroups ConsistencyGroups::GroupReference(const MessageTable& reference, std::size_t count,
                                                                    SortMemory memory)
{
    ReferenceGroups groups;
    const auto& entries = reference.Entries();
    count = std::min(count, entries.size());
    groups.count = count;
    if (count < 2)
        return groups;
    // hash << 32 | position of every text, read once in table order, then
    // sorted by hash: equal texts come together, ascending by position.
    std::vector<std::uint64_t> byHash;
    byHash.reserve(count);
    // The table is in key order, its texts in the file's: fetched ahead.
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(entries[i + kAhead].message.Text.data());
        if (const std::string_view text = TrimmedBlanks(entries[i].message.Text); !text.empty())
            byHash.push_back(TextHash(text) << 32 | i);
    }
    // By hash; positions stay ascending within each. Beside a merge this runs
    // at its peak of memory, where only a sort in place adds nothing to it.
    if (memory == SortMemory::InPlace)
        std::sort(byHash.begin(), byHash.end());
    else
        RadixSort(byHash, 32, 32);
    // Only texts whose hash another shares may have an equal; most have none.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < byHash.size(); ++k) {
        const std::uint64_t hash = byHash[k] >> 32;
        if ((k > 0 && byHash[k - 1] >> 32 == hash) || (k + 1 < byHash.size() && byHash[k + 1] >> 32 == hash))
            byHash[kept++] = byHash[k];
    }
    byHash.resize(kept);
    const auto textOf = [&](std::uint32_t at) { return TrimmedBlanks(entries[at].message.Text); };
    // The texts are wherever the file put them: fetched a few runs ahead.
    const auto fetch = [&](std::size_t k) {
        if (k + 2 * kAhead < byHash.size())
            __builtin_prefetch(&entries[static_cast<std::uint32_t>(byHash[k + 2 * kAhead])]);
        if (k + kAhead < byHash.size())
            __builtin_prefetch(entries[static_cast<std::uint32_t>(byHash[k + kAhead])].message.Text.data());
    };
    groups.starts.push_back(0);
    std::vector<std::uint32_t> run;
    for (std::size_t begin = 0; begin < byHash.size();) {
        std::size_t end = begin + 1;
        while (end < byHash.size() && byHash[end] >> 32 == byHash[begin] >> 32)
            ++end;
        run.clear();
        for (std::size_t k = begin; k < end; ++k) {
            fetch(k);
            run.push_back(static_cast<std::uint32_t>(byHash[k]));
        }
        // Equal hashes; the texts say which are equal (nearly always all).
        const std::string_view first = textOf(run[0]);
        if (!std::all_of(run.begin() + 1, run.end(), [&](std::uint32_t at) { return textOf(at) == first; }))
            std::stable_sort(run.begin(), run.end(), [&](std::uint32_t a, std::uint32_t b) { return textOf(a) < textOf(b); });
        for (std::size_t a = 0; a < run.size();) {
            std::size_t b = a + 1;
            while (b < run.size() && textOf(run[b]) == textOf(run[a]))
                ++b;
            if (b - a >= 2) {
                // Ascending: the sorts kept the table's order.
                groups.members.insert(groups.members.end(), run.begin() + static_cast<std::ptrdiff_t>(a),
                                      run.begin() + static_cast<std::ptrdiff_t>(b));
                groups.starts.push_back(static_cast<std::uint32_t>(groups.members.size()));
            }
            a = b;
        }
        begin = end;
    }
    return groups;
}

void ConsistencyGroups::Build(ReferenceGroups groups, const MessageTable& custom)
{
    Clear();
    // Found for another translation's table: its positions may not be these.
    if (groups.members.empty() || groups.count > custom.Entries().size())
        return;
    const std::size_t count = groups.count;
    members_ = std::move(groups.members);
    groupStarts_ = std::move(groups.starts);
    marked_.assign(members_.size(), 0);
    groupOfPosition_.reserve(members_.size());
    for (std::size_t g = 0; g + 1 < groupStarts_.size(); ++g)
        for (std::uint32_t m = groupStarts_[g]; m < groupStarts_[g + 1]; ++m)
            groupOfPosition_.push_back(std::uint64_t {members_[m]} << 32 | g);
    RadixSort(groupOfPosition_, 32, std::bit_width(count));
    // The translations too are fetched ahead, member by member.
    const auto& translations = custom.Entries();
    std::size_t fetched = 0;
    for (std::size_t g = 0; g + 1 < groupStarts_.size(); ++g) {
        for (const std::size_t end = std::min<std::size_t>(groupStarts_[g + 1] + 2 * kAhead, members_.size());
             fetched < end; ++fetched) {
            __builtin_prefetch(&translations[members_[fetched]]);
            if (fetched >= kAhead)
                __builtin_prefetch(translations[members_[fetched - kAhead]].message.Text.data());
        }
        Judge(static_cast<int>(g), custom);
    }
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
    // The judged members' translations by their hash as compared, with their place in the group.
    std::vector<std::pair<std::uint64_t, std::size_t>>& judged = judged_;
    judged.clear();
    for (std::size_t k = 0; k < members.size(); ++k) {
        marked_[first + k] = 0;
        if (members[k] < entries.size() && Judged(entries[members[k]].message))
            judged.emplace_back(ComparedHash(entries[members[k]].message.Text), k);
    }
    if (judged.size() < 2)
        return;
    std::sort(judged.begin(), judged.end());
    const auto textOf = [&](std::size_t k) { return entries[members[k]].message.Text; };
    // Equal hashes nearly always are equal translations; where one is not, the texts decide.
    for (std::size_t a = 1; a < judged.size(); ++a)
        if (judged[a].first == judged[a - 1].first && Compared(textOf(judged[a].second)) != Compared(textOf(judged[a - 1].second)))
            return JudgeByText(group, custom);
    MarkOddOnes(judged, marked_.data() + first);
}

void ConsistencyGroups::JudgeByText(int group, const MessageTable& custom)
{
    const std::span<const std::uint32_t> members = Members(group);
    const std::size_t first = groupStarts_[static_cast<std::size_t>(group)];
    const auto& entries = custom.Entries();
    std::vector<std::pair<std::string, std::size_t>> judged;
    for (std::size_t k = 0; k < members.size(); ++k)
        if (members[k] < entries.size() && Judged(entries[members[k]].message))
            judged.emplace_back(Compared(entries[members[k]].message.Text), k);
    std::sort(judged.begin(), judged.end());
    MarkOddOnes(judged, marked_.data() + first);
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
           marked_.capacity() + groupOfPosition_.capacity() * sizeof(std::uint64_t) +
           judged_.capacity() * sizeof(judged_[0]);
}

}  // namespace glossator
