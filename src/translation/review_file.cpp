// The review file beside a translation: what the translator accepted and reviewed.
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/atomic_file_writer.h"
#include "platform/file_system.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "translation/review_json.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

using Json = nlohmann::json;

constexpr const char* kFormat = "glossator-review";

std::string LinkRefusal(const std::string& path)
{
    return "The review file " + path + " is a symbolic link, which is never followed: it is left alone";
}

}  // namespace

void TranslationState::ReadReviewFile()
{
    reviewFileProblem_.clear();
    reviewLinkReported_.clear();
    const std::string path = ReviewFilePath();
    if (path.empty())
        return;
    // A repository can ship the review file as a link to anything, the
    // translation or a key file included: it is never read or written through one.
    if (IsSymbolicLink(path)) {
        reviewFileProblem_ = LinkRefusal(path);
        reviewLinkReported_ = path;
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
        if (!file.is_object() || !file.contains("format") || file.at("format") != kFormat)
            throw PlatformError("not a review file");
        try {
            for (const Json& item : file.at("messages")) {
                std::string key;
                if (!EncodeAnsi(item.at("key").get<std::string>(), &key))
                    continue;
                std::optional<std::string> section;
                if (item.contains("section"))
                    section = item.at("section").get<std::string>();
                const int position = PositionOfKey(key, section);
                if (position < 0)
                    continue;  // a key the reference no longer has
                SetReview(position, TakeReviewState(item));
            }
        } catch (const Json::exception&) {
            throw PlatformError("an entry of it is damaged");
        } catch (const PlatformError&) {
            throw PlatformError("an entry of it is damaged");
        }
    } catch (const std::exception& error) {
        // Never in the way of the translation: what was read stays, the rest is dropped.
        reviewFileProblem_ = "Cannot read review file " + path + ": " + error.what();
    }
}

void TranslationState::WriteReviewFile()
{
    const std::string path = ReviewFilePath();
    if (path.empty())
        return;
    if (IsSymbolicLink(path)) {
        // Neither replaced nor removed; said once for this path.
        if (reviewLinkReported_ == path)
            return;
        reviewLinkReported_ = path;
        throw PlatformError(LinkRefusal(path));
    }
    const std::vector<std::pair<int, ReviewState>> states = ReviewStates();
    if (states.empty()) {
        if (const int error = RemoveFile(path); error != 0)
            throw PlatformError("Cannot remove file " + path + ": " + std::strerror(error));
        return;
    }
    Json list = Json::array();
    for (const auto& [position, state] : states) {
        const TMsgList::Entry& entry = customMessages_.Entries()[static_cast<std::size_t>(position)];
        Json item;
        item["key"] = DecodeAnsi(MatchForm(entry.key));
        if (entry.message.Section != KeySections::kUnqualified)
            item["section"] = std::string(sections_.Name(entry.message.Section));
        PutReviewState(item, state);
        list.push_back(item);
    }
    Json file;
    file["format"] = kFormat;
    file["messages"] = list;
    AtomicFileWriter writer(path);
    writer.Write(file.dump(1) + "\n");
    writer.Commit();
}

}  // namespace glossator
