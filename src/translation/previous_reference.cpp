// The previous version of the reference, and the source changes it shows.
#include <algorithm>

#include "platform/platform_error.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

// Read as the reference is, under its kinds, and sorted as it is.
std::unique_ptr<TranslationState> ReadPrevious(const std::string& path, TFileKind fileKind,
                                               TIdentifierKind identifierKind)
{
    auto previous = std::make_unique<TranslationState>();
    previous->LoadReference(path, fileKind, identifierKind);
    previous->PadKeys();
    return previous;
}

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

void TranslationState::LoadPrevious(const std::string& path)
{
    std::unique_ptr<TranslationState> previous = ReadPrevious(path, fileKind_, identifierKind_);
    // Against one without a message every key would look removed, and nothing changed.
    if (!previous->ReferenceHoldsMessages())
        throw PlatformError("The previous reference " + path + " holds no message of the reference's kind (" +
                            KindWords(fileKind_, identifierKind_) + ")");
    previous_ = std::move(previous);
    previousPath_ = path;
    RematchPrevious();
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
}

void TranslationState::ClearPrevious()
{
    previous_.reset();
    previousPath_.clear();
    RematchPrevious();
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
}

void TranslationState::RematchPrevious()
{
    std::vector<int> wereChanged;
    wereChanged.reserve(previousTexts_.size());
    for (const auto& [position, text] : previousTexts_)
        wereChanged.push_back(position);
    MatchPrevious();
    AmendMarks(std::move(wereChanged));
    Notify([](TranslationListener& listener) {
        listener.MarksChanged({});
        listener.CountersChanged();
    });
}

void TranslationState::MatchPrevious()
{
    previousTexts_.clear();
    previousOnly_.clear();
    if (!previous_ || !referenceMessages_.Sorted() || customMessages_.Count() != referenceMessages_.Count())
        return;
    if (previous_->fileKind_ != fileKind_ || previous_->identifierKind_ != identifierKind_) {
        // Read under the reference's kinds: a reference opened under others reads it again.
        try {
            previous_ = ReadPrevious(previousPath_, fileKind_, identifierKind_);
        } catch (const std::exception&) {
            previous_.reset();
            previousPath_.clear();
            return;
        }
    }
    // Both tables are sorted alike, so one walk pairs their keys; the
    // entries of a key that stands in several sections pair by section name.
    const auto& now = referenceMessages_.Entries();
    const auto& before = previous_->referenceMessages_.Entries();
    const TMsgList& order = referenceMessages_;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < now.size() || j < before.size()) {
        const int compare = i == now.size()      ? 1
                            : j == before.size() ? -1
                                                 : order.Compare(now[i].key, before[j].key);
        if (compare < 0) {
            ++i;
            continue;
        }
        if (compare > 0) {
            previousOnly_.push_back(j);
            ++j;
            continue;
        }
        std::size_t iEnd = i + 1;
        while (iEnd < now.size() && order.Compare(now[iEnd].key, now[i].key) == 0)
            ++iEnd;
        std::size_t jEnd = j + 1;
        while (jEnd < before.size() && order.Compare(before[jEnd].key, before[j].key) == 0)
            ++jEnd;
        std::vector<bool> paired(jEnd - j, false);
        for (std::size_t a = i; a < iEnd; ++a) {
            // The place of this entry's section in the previous reference, by name.
            const std::uint32_t section = previous_->sections_.FindSame(sections_, now[a].message.Section);
            for (std::size_t b = j; b < jEnd; ++b) {
                // A key in one section only pairs with the other's whatever its section.
                const bool same = iEnd - i == 1 || jEnd - j == 1 || before[b].message.Section == section;
                if (paired[b - j] || !same)
                    continue;
                paired[b - j] = true;
                if (now[a].message.Text != before[b].message.Text)
                    previousTexts_.emplace_back(static_cast<int>(a), before[b].message.Text);
                break;
            }
        }
        for (std::size_t b = j; b < jEnd; ++b)
            if (!paired[b - j])
                previousOnly_.push_back(b);
        i = iEnd;
        j = jEnd;
    }
    std::sort(previousTexts_.begin(), previousTexts_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::optional<std::string_view> TranslationState::PreviousText(int position) const
{
    const auto at = std::lower_bound(previousTexts_.begin(), previousTexts_.end(), position,
                                     [](const auto& entry, int p) { return entry.first < p; });
    if (at == previousTexts_.end() || at->first != position)
        return std::nullopt;
    return at->second;
}

std::vector<std::string> TranslationState::PreviousOnlyKeys(std::size_t most) const
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < previousOnly_.size() && i < most; ++i)
        keys.push_back(previous_->ShownKey(previous_->referenceMessages_.Entries()[previousOnly_[i]]));
    return keys;
}

std::vector<PreviousOnlyMessage> TranslationState::PreviousOnlyMessages() const
{
    std::vector<PreviousOnlyMessage> messages;
    for (const std::size_t at : previousOnly_) {
        const TMsgList::Entry& entry = previous_->referenceMessages_.Entries()[at];
        PreviousOnlyMessage message{previous_->RestingKey(entry.key), std::nullopt, entry.message.Text};
        if (entry.message.Section != KeySections::kUnqualified)
            message.section = previous_->sections_.Name(entry.message.Section);
        messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace glossator
