/*
 * Keeps a translator's review states by position and the words ignored in one file, and carries
 * both to and from a JSON review file. ReadFile turns an entry's key and section into a position
 * through the caller's function and stores the state with SetReview; WriteFile goes the other way,
 * from what StatesHolding lets through. A position indexes the reference and the translation table
 * alike, and hashes of the texts tell whether a state still applies. Reading keeps its trouble in
 * fileProblem_, while writing throws it.
 */
#include "translation/translation_review.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/atomic_file_writer.h"
#include "platform/file_system.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "translation/review_json.h"

namespace glossator {

namespace {

using Json = nlohmann::json;

// ReadFile accepts only a file with exactly this value under "format", and WriteFile puts it
// there: changing it makes review files already on disk unreadable.
constexpr const char* kFormat = "glossator-review";

std::string LinkRefusal(const std::string& path)
{
    return "The review file " + path + " is a symbolic link, which is never followed: it is left alone";
}

}  // namespace

void TranslationReview::Clear() noexcept
{
    marks_.Reset();
    reviews_.clear();
    ignoredWords_.clear();
    previous_.ForgetMatch();
    fileFindings_.clear();
    fileProblem_.clear();
}

ReviewState TranslationReview::ReviewOf(int position) const
{
    const auto held = reviews_.find(position);
    return held == reviews_.end() ? ReviewState{} : held->second;
}

void TranslationReview::SetReview(int position, const ReviewState& state)
{
    // An empty state is erased rather than stored, so ReviewOf gives the same default state for a
    // position cleared as for one never set.
    if (state.Empty())
        reviews_.erase(position);
    else
        reviews_[position] = state;
}

// Changes only the set; TranslationState::SetWordIgnored is what rechecks the findings the word
// affects.
void TranslationReview::SetWordIgnored(const std::string& word, bool ignored)
{
    if (ignored)
        ignoredWords_.insert(word);
    else
        ignoredWords_.erase(word);
}

std::vector<std::pair<int, ReviewState>> TranslationReview::StatesHolding(const MessageTable& referenceTable,
                                                                          const MessageTable& customTable) const
{
    // Only what still holds: a state whose texts changed since says nothing.
    std::vector<std::pair<int, ReviewState>> states;
    const auto& reference = referenceTable.Entries();
    const auto& custom = customTable.Entries();
    for (const auto& [position, held] : reviews_) {
        // A negative position would become a huge index here and fail the same bounds test as one
        // past the end.
        const auto at = static_cast<std::size_t>(position);
        if (at >= reference.size() || at >= custom.size())
            continue;
        // Only this copy is trimmed. reviews_ keeps the stale part, which holds again if the texts
        // return to what was hashed.
        ReviewState state = held;
        // The three parts expire separately. Accepted and filled hash both texts, reviewed only
        // the reference: after an edit of just the translation the first two go and reviewed
        // stays.
        if (state.accepted != 0 && state.acceptedHash != TextsHash(reference[at].message.Text, custom[at].message.Text))
            state.accepted = 0, state.acceptedHash = 0;
        if (state.reviewed && state.reviewedHash != TextHash(reference[at].message.Text))
            state.reviewed = false, state.reviewedHash = 0;
        if (state.filled != 0 && state.filledHash != TextsHash(reference[at].message.Text, custom[at].message.Text))
            state.filled = 0, state.filledHash = 0;
        if (!state.Empty())
            states.emplace_back(position, state);
    }
    // An unordered map yields no fixed order; sorting lets the same states write the same file.
    std::sort(states.begin(), states.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return states;
}

// States already in reviews_ stay unless an entry names their position, whereas the ignored words
// are replaced.
void TranslationReview::ReadFile(const std::string& path, const PositionOfKey& positionOf)
{
    fileProblem_.clear();
    // The link branch below sets this again, so a following WriteFile to that path does not repeat
    // the refusal.
    linkReported_.clear();
    ignoredWords_.clear();
    if (path.empty())
        return;
    // A repository can ship the review file as a link to anything, the
    // translation or a key file included: it is never read or written through one.
    if (IsSymbolicLink(path)) {
        fileProblem_ = LinkRefusal(path);
        linkReported_ = path;
        return;
    }
    if (!PathExists(path))
        return;
    // What is wrong is said in words of our own: the file may be anything,
    // and no byte of it belongs in a message.
    try {
        Json file;
        try {
            file = Json::parse(ReadFileContent(path));
        } catch (const Json::exception&) {
            throw PlatformError("not a review file");
        }
        // The order matters, as at() throws on a missing name. A "format" that is no string merely
        // compares unequal.
        if (!file.is_object() || !file.contains("format") || file.at("format") != kFormat)
            throw PlatformError("not a review file");
        try {
            // Entries are stored one by one: if the second of three has no key, the first stays,
            // while the third and the ignored words, read later, are dropped.
            for (const Json& item : file.at("messages")) {
                std::string key;
                if (!EncodeAnsi(item.at("key").get<std::string>(), &key))
                    continue;
                std::optional<std::string> section;
                if (item.contains("section"))
                    section = item.at("section").get<std::string>();
                const int position = positionOf(key, section);
                if (position < 0)
                    continue;  // a key the reference no longer has
                SetReview(position, TakeReviewState(item));
            }
            // Files written before words could be ignored have none.
            if (file.contains("ignoredWords"))
                for (const Json& word : file.at("ignoredWords"))
                    ignoredWords_.insert(word.get<std::string>());
        } catch (const Json::exception&) {
            throw PlatformError("an entry of it is damaged");
        } catch (const PlatformError&) {
            throw PlatformError("an entry of it is damaged");
        }
    } catch (const std::exception& error) {
        // Never in the way of the translation: what was read stays, the rest is dropped.
        fileProblem_ = "Cannot read review file " + path + ": " + error.what();
    }
}

void TranslationReview::WriteFile(const std::string& path, const MessageTable& reference, const MessageTable& custom,
                                  const KeySections& sections)
{
    if (path.empty())
        return;
    if (IsSymbolicLink(path)) {
        // Neither replaced nor removed; said once for this path.
        if (linkReported_ == path)
            return;
        // Set before the throw, so the next write to this path returns quietly above.
        linkReported_ = path;
        throw PlatformError(LinkRefusal(path));
    }
    const std::vector<std::pair<int, ReviewState>> states = StatesHolding(reference, custom);
    // Ignored words alone are enough to keep the file.
    if (states.empty() && ignoredWords_.empty()) {
        if (const int error = RemoveFile(path); error != 0)
            throw PlatformError("Cannot remove file " + path + ": " + std::strerror(error));
        return;
    }
    Json list = Json::array();
    for (const auto& [position, state] : states) {
        // In range, because StatesHolding drops positions past the end of either table.
        const MessageTable::Entry& entry = custom.Entries()[static_cast<std::size_t>(position)];
        Json item;
        // Reverses the EncodeAnsi of ReadFile: JSON text is UTF-8, and dump throws on invalid
        // bytes.
        item["key"] = DecodeAnsi(custom.MatchForm(entry.key));
        // Left out for an unqualified key, which ReadFile then passes to positionOf as no section.
        if (entry.message.Section != KeySections::kUnqualified)
            item["section"] = std::string(sections.Name(entry.message.Section));
        PutReviewState(item, state);
        list.push_back(item);
    }
    Json file;
    file["format"] = kFormat;
    file["messages"] = list;
    if (!ignoredWords_.empty())
        file["ignoredWords"] = ignoredWords_;
    // Commit comes last, so an exception from dump or Write leaves without it.
    AtomicFileWriter writer(path);
    writer.Write(file.dump(1) + "\n");
    writer.Commit();
}

}  // namespace glossator
