#include "translation/recovery_journal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/atomic_file_writer.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "translation/review_json.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

using Json = nlohmann::json;

const char* const kFieldNames[kHeaderFieldCount] = {"language", "languageName", "charset"};

// Bytes into JSON's UTF-8 and back: "%" and bytes outside well-formed UTF-8 as %HH.
std::string EscapeBytes(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t run = i;
        while (run < bytes.size() && bytes[run] != '%' && static_cast<unsigned char>(bytes[run]) < 0x80)
            ++run;
        out.append(bytes.substr(i, run - i));
        i = run;
        if (i == bytes.size())
            break;
        // The longest well-formed UTF-8 character here, if any.
        std::size_t length = 0;
        for (std::size_t n = 2; n <= 4 && i + n <= bytes.size() && bytes[i] != '%'; ++n) {
            if (IsWellFormedUtf8(bytes.substr(i, n))) {
                length = n;
                break;
            }
        }
        if (length != 0) {
            out.append(bytes.substr(i, length));
            i += length;
            continue;
        }
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(bytes[i]));
        out.append(hex);
        ++i;
    }
    return out;
}

std::string UnescapeBytes(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex(text.substr(i + 1, 2));
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (hex.size() == 2 && end == hex.c_str() + 2) {
                out.push_back(static_cast<char>(value));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string HexHash(std::string_view bytes)
{
    return HashHex(TextHash(bytes));
}

void MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw PlatformError("Cannot create folder " + part);
        if (slash == std::string::npos)
            return;
    }
}

}  // namespace

std::string RecoveryJournal::ToJson() const
{
    Json journal;
    journal["reference"] = EscapeBytes(referencePath);
    journal["custom"] = EscapeBytes(customPath);
    journal["fileKind"] = static_cast<int>(fileKind);
    journal["identifierKind"] = identifierKind == idNumeric ? "numeric" : "alpha";
    journal["checkDup"] = checkDup;
    Json fields = Json::object();
    for (int i = 0; i < kHeaderFieldCount; ++i)
        fields[kFieldNames[i]] = headers[static_cast<std::size_t>(i)];
    journal["headers"] = fields;
    Json list = Json::array();
    for (const Message& message : messages) {
        Json item;
        item["key"] = message.key;
        if (message.section)
            item["section"] = *message.section;
        if (message.text)
            item["text"] = *message.text;
        if (message.review) {
            item["review"] = Json::object();
            PutReviewState(item["review"], *message.review);
        }
        list.push_back(item);
    }
    journal["messages"] = list;
    journal["savedAt"] = savedAt;
    return journal.dump(1) + "\n";
}

RecoveryJournal RecoveryJournal::FromJson(const std::string& json)
{
    try {
        const Json journal = Json::parse(json);
        RecoveryJournal out;
        out.referencePath = UnescapeBytes(journal.at("reference").get<std::string>());
        out.customPath = UnescapeBytes(journal.at("custom").get<std::string>());
        const int kind = journal.at("fileKind").get<int>();
        if (kind < fkLng || kind > fkAny)
            throw PlatformError("unknown file kind " + std::to_string(kind));
        out.fileKind = static_cast<TFileKind>(kind);
        out.identifierKind = journal.at("identifierKind").get<std::string>() == "numeric" ? idNumeric : idAlpha;
        out.checkDup = journal.at("checkDup").get<bool>();
        for (int i = 0; i < kHeaderFieldCount; ++i)
            out.headers[static_cast<std::size_t>(i)] = journal.at("headers").at(kFieldNames[i]).get<std::string>();
        for (const Json& item : journal.at("messages")) {
            Message message{item.at("key").get<std::string>(), std::nullopt, std::nullopt, std::nullopt};
            if (item.contains("text"))
                message.text = item.at("text").get<std::string>();
            if (item.contains("review"))
                message.review = TakeReviewState(item.at("review"));
            if (item.contains("section"))
                message.section = item.at("section").get<std::string>();
            out.messages.push_back(std::move(message));
        }
        out.savedAt = journal.at("savedAt").get<std::int64_t>();
        return out;
    } catch (const PlatformError&) {
        throw;
    } catch (const std::exception& error) {
        throw PlatformError(std::string("not a journal of unsaved changes: ") + error.what());
    }
}

std::string RecoveryFolder()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return std::string(state) + "/glossator/recovery";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/.local/state/glossator/recovery";
}

std::string JournalPath(const std::string& folder, const std::string& customPath)
{
    return folder + "/" + HexHash(customPath) + ".json";
}

std::optional<RecoveryJournal> CollectJournal(const TranslationState& state)
{
    if (state.CustomPath().empty() || state.LST_MsgUtente.Empty())
        return std::nullopt;
    std::set<int> positions;
    std::set<int> reviewed;
    bool headersEdited = false;
    state.History().ForEachUnsaved([&](const TEditRecord& record) {
        if (record.kind == TranslationEdit::Kind::HeaderField)
            headersEdited = true;
        for (const auto& change : record.messages)
            positions.insert(change.position);
        for (const auto& change : record.reviews)
            reviewed.insert(change.position);
    });
    // Edits the history let go of past the clean point.
    const EditHistory::LostChanges& lost = state.History().Lost();
    positions.insert(lost.messages.Positions().begin(), lost.messages.Positions().end());
    reviewed.insert(lost.reviews.Positions().begin(), lost.reviews.Positions().end());
    headersEdited = headersEdited || lost.headerField;
    if (positions.empty() && reviewed.empty() && !headersEdited)
        return std::nullopt;
    RecoveryJournal journal;
    journal.referencePath = state.ReferencePath();
    journal.customPath = state.CustomPath();
    journal.fileKind = state.FileKind;
    journal.identifierKind = state.IdentifierKind;
    journal.checkDup = state.CheckDup();
    for (int i = 0; i < kHeaderFieldCount; ++i)
        journal.headers[static_cast<std::size_t>(i)] = state.HeaderField(static_cast<THeaderField>(i));
    std::set<int> touched = positions;
    touched.insert(reviewed.begin(), reviewed.end());
    for (const int position : touched) {
        const TMsgList::Entry& entry = state.LST_MsgUtente.Entries()[static_cast<std::size_t>(position)];
        RecoveryJournal::Message message{DecodeAnsi(entry.key), std::nullopt, std::nullopt, std::nullopt};
        if (positions.count(position))
            message.text = std::string(entry.message.Text);
        if (reviewed.count(position))
            message.review = state.ReviewOf(position);
        if (entry.message.Section != KeySections::kUnqualified)
            message.section = std::string(state.Sections.Name(entry.message.Section));
        journal.messages.push_back(std::move(message));
    }
    journal.savedAt = static_cast<std::int64_t>(std::time(nullptr));
    return journal;
}

void WriteJournal(const TranslationState& state, const std::string& folder)
{
    const std::optional<RecoveryJournal> journal = CollectJournal(state);
    if (!journal) {
        if (!state.CustomPath().empty())
            RemoveJournal(folder, state.CustomPath());
        return;
    }
    MakeFolders(folder);
    AtomicFileWriter writer(JournalPath(folder, state.CustomPath()));
    writer.Write(journal->ToJson());
    writer.Commit();
}

void RemoveJournal(const std::string& folder, const std::string& customPath) noexcept
{
    std::remove(JournalPath(folder, customPath).c_str());
}

std::optional<RecoveryJournal> ReadJournal(const std::string& path)
{
    if (::access(path.c_str(), F_OK) != 0)
        return std::nullopt;
    return RecoveryJournal::FromJson(ReadFileContent(path));
}

void SetJournalAside(const std::string& path) noexcept
{
    std::rename(path.c_str(), (path + ".unreadable").c_str());
}

int ApplyJournal(TranslationState& state, const RecoveryJournal& journal)
{
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        const auto field = static_cast<THeaderField>(i);
        if (state.HeaderField(field) != journal.headers[static_cast<std::size_t>(i)])
            state.Edit(TranslationEdit::HeaderField(field, journal.headers[static_cast<std::size_t>(i)]));
    }
    std::vector<TranslationEdit::NewText> texts;
    std::vector<std::pair<int, ReviewState>> reviews;
    int unplaced = 0;
    for (const RecoveryJournal::Message& message : journal.messages) {
        std::string key;
        if (!EncodeAnsi(message.key, &key)) {
            ++unplaced;
            continue;
        }
        const int at = state.PositionOfKey(key, message.section);
        if (at < 0) {
            ++unplaced;
            continue;
        }
        if (message.text)
            texts.push_back({at, *message.text});
        if (message.review)
            reviews.emplace_back(at, *message.review);
    }
    if (!texts.empty() || !reviews.empty())
        state.Edit(TranslationEdit::Recovery(std::move(texts), std::move(reviews)));
    return unplaced;
}

}  // namespace glossator
