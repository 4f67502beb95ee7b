/*
 * Keeps an earlier reference file and works out how the present one differs from it. Load reads
 * the file; Match walks both sorted tables once and fills two lists: changed texts by position in
 * the present table, and indices of entries found only in the earlier one. The query methods read
 * just these lists and the file behind them. Both lists point into the file held, so after a Load
 * or a Clear they need a Match or ForgetMatch before they are read.
 */
#include "translation/previous_reference.h"

#include <algorithm>

#include "platform/platform_error.h"

namespace glossator {

namespace {

// The kinds a file is read under, as its user knows them.
std::string KindWords(TFileKind fileKind, TIdentifierKind identifierKind)
{
    switch (fileKind) {
    case fkLng:
        return "Opera language file, .lng";
    case fkIsl:
        return "Inno Setup language file, .isl";
    default:
        return identifierKind == idNumeric ? "key=value file with numeric keys" : "key=value file with alpha keys";
    }
}

}  // namespace

std::unique_ptr<PreviousReference::Reading> PreviousReference::Read(const std::string& path, TFileKind fileKind,
                                                                    TIdentifierKind identifierKind)
{
    // Sorting after the parse is what lets Match walk this table beside the reference's.
    auto reading = std::make_unique<Reading>(fileKind, identifierKind);
    reading->file.Parse(ReadLines(path), fileKind);
    reading->file.Sort();
    return reading;
}

void PreviousReference::Load(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind)
{
    // Read into a local first: a throw here or below leaves the file and path held before as they
    // were.
    std::unique_ptr<Reading> reading = Read(path, fileKind, identifierKind);
    // Against one without a message every key would look removed, and nothing changed.
    if (reading->file.Messages().Empty())
        throw PlatformError("The previous reference " + path + " holds no message of the reference's kind (" +
                            KindWords(fileKind, identifierKind) + ")");
    reading_ = std::move(reading);
    path_ = path;
}

void PreviousReference::Clear() noexcept
{
    reading_.reset();
    path_.clear();
}

void PreviousReference::ForgetMatch() noexcept
{
    changed_.clear();
    only_.clear();
}

void PreviousReference::Match(const ReferenceFile& reference, bool merged, TFileKind fileKind,
                              TIdentifierKind identifierKind)
{
    // Goes first because a new reading below frees the texts the old results view, and so that an
    // early return leaves no stale results.
    ForgetMatch();
    if (!reading_ || !reference.Messages().Sorted() || !merged)
        return;
    if (reading_->fileKind != fileKind || reading_->identifierKind != identifierKind) {
        // Read under the reference's kinds: a reference opened under others reads it again.
        try {
            reading_ = Read(path_, fileKind, identifierKind);
        } catch (const std::exception&) {
            Clear();
            return;
        }
    }
    // Both tables are sorted alike, so one walk pairs their keys; the
    // entries of a key that stands in several sections pair by section name.
    const ReferenceFile& previous = reading_->file;
    const auto& now = reference.Messages().Entries();
    const auto& before = previous.Messages().Entries();
    const MessageTable& order = reference.Messages();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < now.size() || j < before.size()) {
        // A table that has run out counts as the greater one, so the other is drained. With keys
        // 1, 2, 4 now and 2, 3 before, 1 is skipped, 2 pairs, 3 goes to only_ as index 1 and 4 is
        // skipped.
        const int compare = i == now.size()      ? 1
                            : j == before.size() ? -1
                                                 : order.Compare(now[i].key, before[j].key);
        if (compare < 0) {
            ++i;
            continue;
        }
        if (compare > 0) {
            only_.push_back(j);
            ++j;
            continue;
        }
        std::size_t iEnd = i + 1;
        while (iEnd < now.size() && order.Compare(now[iEnd].key, now[i].key) == 0)
            ++iEnd;
        std::size_t jEnd = j + 1;
        while (jEnd < before.size() && order.Compare(before[jEnd].key, before[j].key) == 0)
            ++jEnd;
        // One flag for each earlier entry of this key, so that none is paired twice. If the key
        // stood once before and stands in two sections now, the first entry takes it and the
        // second is left without a partner.
        std::vector<bool> paired(jEnd - j, false);
        for (std::size_t a = i; a < iEnd; ++a) {
            // The place of this entry's section in the previous reference, by name.
            const std::uint32_t section = previous.Sections().FindSame(reference.Sections(), now[a].message.Section);
            for (std::size_t b = j; b < jEnd; ++b) {
                // A key in one section only pairs with the other's whatever its section.
                const bool same = iEnd - i == 1 || jEnd - j == 1 || before[b].message.Section == section;
                if (paired[b - j] || !same)
                    continue;
                paired[b - j] = true;
                // Keeps the earlier text, as a view, under the position in the present table; an
                // equal text is paired but not listed.
                if (now[a].message.Text != before[b].message.Text)
                    changed_.emplace_back(static_cast<int>(a), before[b].message.Text);
                break;
            }
        }
        // Entries of a shared key whose section has no partner now count as removed too.
        for (std::size_t b = j; b < jEnd; ++b)
            if (!paired[b - j])
                only_.push_back(b);
        i = iEnd;
        j = jEnd;
    }
    std::sort(changed_.begin(), changed_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::optional<std::string_view> PreviousReference::Text(int position) const
{
    // Bisects changed_, which Match leaves ascending by position; nullopt means unchanged, new or
    // not matched.
    const auto at = std::lower_bound(changed_.begin(), changed_.end(), position,
                                     [](const auto& entry, int p) { return entry.first < p; });
    if (at == changed_.end() || at->first != position)
        return std::nullopt;
    return at->second;
}

std::vector<std::string> PreviousReference::OnlyKeys(std::size_t most) const
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < only_.size() && i < most; ++i)
        keys.push_back(reading_->file.ShownKey(reading_->file.Messages().Entries()[only_[i]]));
    return keys;
}

std::vector<PreviousOnlyMessage> PreviousReference::OnlyMessages() const
{
    std::vector<PreviousOnlyMessage> messages;
    for (const std::size_t at : only_) {
        const MessageTable::Entry& entry = reading_->file.Messages().Entries()[at];
        PreviousOnlyMessage message{reading_->file.RestingKey(entry.key), std::nullopt, entry.message.Text};
        if (entry.message.Section != KeySections::kUnqualified)
            message.section = reading_->file.Sections().Name(entry.message.Section);
        messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace glossator
