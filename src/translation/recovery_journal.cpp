/*
 * Turns the unsaved changes of a translation into JSON lines and lays them back over a document
 * later. CollectJournal compares the state with its clean point and fills a journal; ToJson writes
 * it as a base line, and a RecoveryJournalChanges writes a further line with message states to lay
 * over it. FromJson reads the base, applies the later lines in order and drops what ended up
 * unchanged. ApplyJournal then makes edits of the result and returns the messages whose keys have
 * no place, which SetUnplacedAside can write to a file of their own.
 */
#include "translation/recovery_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/file_system.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "translation/review_json.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

using Json = nlohmann::json;

// Indexed by the number of a THeaderField, so the order must follow that enum. The names are also
// the keys in the file: a renamed one is no longer found by TakeHeaders and its value is dropped
// silently.
const char* const kFieldNames[kHeaderFieldCount] = {"language", "languageName", "charset"};

// Bytes into JSON's UTF-8 and back: "%" and bytes outside well-formed UTF-8 as %HH.
std::string EscapeBytes(std::string_view bytes)
{
    // The bytes a, %, E9, b come out as a%25%E9b: the percent sign is escaped too, or
    // UnescapeBytes could take a literal one for an escape.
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
        // Tries 2, 3, then 4 bytes, since a character cut short is not well-formed: a three-byte
        // one fails at 2 and passes at 3. A percent sign skips the loop and is escaped below.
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
        // Only a percent sign with two characters after it can be an escape; %E9 becomes one byte,
        // while %zz or a closing %4 stays as it stands.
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

// A JSON string as it stands in the file. Most texts need no escape: they go as they are.
void AppendQuoted(std::string& out, std::string_view text)
{
    // The characters JSON requires to be escaped. Testing single bytes is enough, as the bytes of
    // a longer UTF-8 character are all 0x80 or above.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (plain && IsWellFormedUtf8(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    out += Json(text).dump();
}

// A message as a JSON object, written straight into the line: a journal of a
// million messages is never held as a document of a million objects.
void AppendMessage(std::string& out, const RecoveryJournal::Message& message)
{
    out += "{\"key\":";
    AppendQuoted(out, message.key);
    // A missing section, text or review is left out rather than written as null, and TakeMessage
    // reads a left-out member back as none. An empty text is written, so it stays distinct from no
    // change.
    if (message.section) {
        out += ",\"section\":";
        AppendQuoted(out, *message.section);
    }
    if (message.text) {
        out += ",\"text\":";
        AppendQuoted(out, *message.text);
    }
    if (message.review) {
        Json review = Json::object();
        PutReviewState(review, *message.review);
        out += ",\"review\":";
        out += review.dump();
    }
    out += '}';
}

void AppendMessages(std::string& out, const std::vector<RecoveryJournal::Message>& messages)
{
    out += "\"messages\":[";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendMessage(out, messages[i]);
    }
    out += ']';
}

void AppendPending(std::string& out, const std::optional<RecoveryJournal::Message>& pending)
{
    out += ",\"pending\":";
    if (pending)
        AppendMessage(out, *pending);
    else
        out += "null";
}

void AppendIgnoredWords(std::string& out, const std::vector<std::string>& words)
{
    out += ",\"ignoredWords\":";
    out += Json(words).dump();
}

// Journals of older versions have none.
std::vector<std::string> TakeIgnoredWords(const Json& fields)
{
    if (!fields.contains("ignoredWords"))
        return {};
    return fields.at("ignoredWords").get<std::vector<std::string>>();
}

RecoveryJournal::Message TakeMessage(const Json& item)
{
    RecoveryJournal::Message message{item.at("key").get<std::string>(), std::nullopt, std::nullopt, std::nullopt};
    if (item.contains("section"))
        message.section = item.at("section").get<std::string>();
    if (item.contains("text"))
        message.text = item.at("text").get<std::string>();
    if (item.contains("review"))
        message.review = TakeReviewState(item.at("review"));
    return message;
}

Json HeadersJson(const std::array<std::optional<std::string>, kHeaderFieldCount>& headers)
{
    Json fields = Json::object();
    for (int i = 0; i < kHeaderFieldCount; ++i)
        if (const auto& value = headers[static_cast<std::size_t>(i)])
            fields[kFieldNames[i]] = *value;
    return fields;
}

std::array<std::optional<std::string>, kHeaderFieldCount> TakeHeaders(const Json& fields)
{
    std::array<std::optional<std::string>, kHeaderFieldCount> headers;
    for (int i = 0; i < kHeaderFieldCount; ++i)
        if (fields.contains(kFieldNames[i]))
            headers[static_cast<std::size_t>(i)] = fields.at(kFieldNames[i]).get<std::string>();
    return headers;
}

// A line of a journal file, its messages taken out as they are read: a line
// of a million messages is never held as a document of a million objects.
struct ParsedLine {
    Json fields;
    std::vector<RecoveryJournal::Message> messages;
};

// None when the line is no JSON and exceptions are not allowed.
std::optional<ParsedLine> ParseLine(std::string_view line, bool allowExceptions)
{
    ParsedLine parsed;
    // Depth 2 holds only the objects of "messages": the line's own members are at depth 1.
    const auto take = [&parsed](int depth, Json::parse_event_t event, Json& value) {
        if (event != Json::parse_event_t::object_end || depth != 2)
            return true;
        // The message is taken over here, and returning false then discards its object from the
        // array. The array itself stays, empty, for the later is_array tests.
        parsed.messages.push_back(TakeMessage(value));
        return false;
    };
    // allowExceptions covers the parser's own syntax errors; what TakeMessage throws from the
    // callback passes through either way.
    parsed.fields = Json::parse(line, take, allowExceptions);
    if (parsed.fields.is_discarded())
        return std::nullopt;
    return parsed;
}

RecoveryJournal TakeBase(ParsedLine line)
{
    const Json& journal = line.fields;
    RecoveryJournal out;
    out.referencePath = UnescapeBytes(journal.at("reference").get<std::string>());
    out.customPath = UnescapeBytes(journal.at("custom").get<std::string>());
    // Checked as an int before the cast, so that 0 (no file chosen) or a number past the enum does
    // not become a file kind.
    const int kind = journal.at("fileKind").get<int>();
    if (kind < fkLng || kind > fkAny)
        throw PlatformError("unknown file kind " + std::to_string(kind));
    out.fileKind = static_cast<TFileKind>(kind);
    out.identifierKind = journal.at("identifierKind").get<std::string>() == "numeric" ? idNumeric : idAlpha;
    out.checkDup = journal.at("checkDup").get<bool>();
    out.headers = TakeHeaders(journal.at("headers"));
    // ParseLine has already moved the messages out, so the array is empty here; its presence alone
    // is tested, and the line's own list is taken.
    if (!journal.at("messages").is_array())
        throw PlatformError("no list of messages");
    out.messages = std::move(line.messages);
    if (journal.contains("pending") && !journal.at("pending").is_null())
        out.pending = TakeMessage(journal.at("pending"));
    out.ignoredWords = TakeIgnoredWords(journal);
    out.savedAt = journal.at("savedAt").get<std::int64_t>();
    return out;
}

// Lays the lines written after the base over it: each message's state
// replaces what an earlier line said of it. Only the changed messages are
// indexed, so a large base costs one pass.
class ChangeReader {
public:
    explicit ChangeReader(RecoveryJournal& journal) : journal_(journal) {}

    // Messages add up over the lines, while headers, pending text and ignored words are replaced
    // whole: a header missing from the newest line is unchanged again, even if an earlier line had
    // it.
    void Take(ParsedLine parsed)
    {
        const Json& line = parsed.fields;
        if (!line.at("messages").is_array())
            throw PlatformError("no list of messages");
        for (RecoveryJournal::Message& message : parsed.messages) {
            // Made before the message is moved away. The insertion reports true only for an id not
            // seen yet, so order_ lists each message once, at its first appearance.
            MessageId id = Id(message);
            if (changed_.insert_or_assign(id, std::move(message)).second)
                order_.push_back(std::move(id));
        }
        journal_.headers = TakeHeaders(line.at("headers"));
        journal_.pending.reset();
        if (line.contains("pending") && !line.at("pending").is_null())
            journal_.pending = TakeMessage(line.at("pending"));
        journal_.ignoredWords = TakeIgnoredWords(line);
        journal_.savedAt = line.at("savedAt").get<std::int64_t>();
    }

    // Runs once, after the last line. With A in the base and lines saying A, B and then A without
    // changes, A is replaced by its last state, B is appended, and A is removed at the end.
    void Finish()
    {
        if (!changed_.empty()) {
            for (RecoveryJournal::Message& message : journal_.messages) {
                if (const auto at = changed_.find(Id(message)); at != changed_.end()) {
                    message = std::move(at->second);
                    changed_.erase(at);
                }
            }
            // Messages the base lacks go after it, in the order they came.
            for (const MessageId& id : order_) {
                if (const auto at = changed_.find(id); at != changed_.end()) {
                    journal_.messages.push_back(std::move(at->second));
                    changed_.erase(at);
                }
            }
        }
        std::erase_if(journal_.messages, [](const RecoveryJournal::Message& m) { return m.Unchanged(); });
    }

private:
    using MessageId = std::pair<std::optional<std::string>, std::string>;
    // The same key in two sections makes two messages, and one without a section is distinct from
    // both.
    static MessageId Id(const RecoveryJournal::Message& message) { return {message.section, message.key}; }

    // Refers to the caller's journal, which must stay in place until Finish.
    RecoveryJournal& journal_;
    std::map<MessageId, RecoveryJournal::Message> changed_;
    std::vector<MessageId> order_;
};

}  // namespace

std::size_t RecoveryJournal::ChangeCount() const
{
    std::size_t count = messages.size() + ignoredWords.size();
    for (const auto& header : headers)
        count += header ? 1 : 0;
    if (pending) {
        // Typed text for a message that already has a stored text is the same change, not a second
        // one. Two messages and a header give 3 with such a pending text, but 4 if that message
        // holds only a review.
        const bool own = std::any_of(messages.begin(), messages.end(), [this](const Message& message) {
            return message.key == pending->key && message.section == pending->section && message.text;
        });
        count += own ? 0 : 1;
    }
    return count;
}

std::string RecoveryJournal::ToJson() const
{
    Json fields;
    fields["reference"] = EscapeBytes(referencePath);
    fields["custom"] = EscapeBytes(customPath);
    fields["fileKind"] = static_cast<int>(fileKind);
    fields["identifierKind"] = identifierKind == idNumeric ? "numeric" : "alpha";
    fields["checkDup"] = checkDup;
    fields["headers"] = HeadersJson(headers);
    fields["savedAt"] = savedAt;
    // Dumped on one line without indentation, which FromJson relies on to tell a base line from
    // the older form and to split at newlines.
    std::string out = fields.dump();
    out.pop_back();  // its closing brace: the messages follow
    out += ',';
    AppendMessages(out, messages);
    AppendPending(out, pending);
    AppendIgnoredWords(out, ignoredWords);
    out += "}\n";
    return out;
}

std::string RecoveryJournalChanges::ToJson() const
{
    // Carries no paths or kinds: those stand in the base line and hold for the whole file. The
    // closing newline marks the line as complete for FromJson.
    std::string out = "{";
    AppendMessages(out, messages);
    out += ",\"headers\":";
    out += HeadersJson(headers).dump();
    AppendPending(out, pending);
    AppendIgnoredWords(out, ignoredWords);
    out += ",\"savedAt\":";
    out += std::to_string(savedAt);
    out += "}\n";
    return out;
}

RecoveryJournal RecoveryJournal::FromJson(const std::string& json)
{
    try {
        // Older versions wrote one indented object.
        if (json.starts_with("{\n"))
            return TakeBase(*ParseLine(json, true));
        RecoveryJournal out;
        std::optional<ChangeReader> changes;
        for (std::size_t start = 0; start < json.size();) {
            std::size_t end = json.find('\n', start);
            const bool complete = end != std::string::npos;
            if (!complete)
                end = json.size();
            const std::string_view line(json.data() + start, end - start);
            start = end + 1;
            if (line.empty())
                continue;
            // The first line that is not empty is the base. It is parsed with exceptions on, since
            // without it there is nothing to lay changes over, and so ParseLine cannot return none
            // here.
            if (!changes) {
                out = TakeBase(*ParseLine(line, true));
                changes.emplace(out);
                continue;
            }
            std::optional<ParsedLine> parsed = ParseLine(line, false);
            if (!parsed) {
                if (!complete)
                    break;  // a write cut short by a crash: the lines before it stand
                throw PlatformError("line " + std::to_string(std::count(json.data(), line.data(), '\n') + 1) +
                                    " is not a change");
            }
            changes->Take(std::move(*parsed));
        }
        if (!changes)
            throw PlatformError("an empty file");
        changes->Finish();
        return out;
    } catch (const PlatformError& error) {
        throw PlatformError(std::string("not a journal of unsaved changes: ") + error.what());
    } catch (const std::exception& error) {
        throw PlatformError(std::string("not a journal of unsaved changes: ") + error.what());
    }
}

std::string RecoveryFolder()
{
    // The XDG base directory rules want an absolute path here, so a relative or empty value falls
    // back to the home folder. The result is empty when there is no home either.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return std::string(state) + "/glossator/recovery";
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/state/glossator/recovery";
}

std::string JournalPath(const std::string& folder, const std::string& customPath)
{
    // The hash makes a flat file name out of a path with slashes, and the same path spelled the
    // same way finds its journal again.
    return folder + "/" + HexHash(customPath) + ".json";
}

std::string JournalLockPath(const std::string& folder, const std::string& customPath)
{
    return folder + "/" + HexHash(customPath) + ".lock";
}

RecoveryJournal::Message JournalMessage(const TranslationState& state, int position)
{
    const TMsgList::Entry& entry = state.LST_MsgUtente().Entries()[static_cast<std::size_t>(position)];
    RecoveryJournal::Message message{DecodeAnsi(entry.key), std::nullopt, std::nullopt, std::nullopt};
    if (entry.message.Section != KeySections::kUnqualified)
        message.section = std::string(state.Sections().Name(entry.message.Section));
    // Compared with the clean point: an edit undone, or typed back, is no change.
    if (const CleanPoint::Message* clean = state.CleanValues().Find(position);
        clean && (clean->text != entry.message.Text || clean->status != entry.message.Status))
        message.text = std::string(entry.message.Text);
    // Text and review are compared apart, so a message can carry either, both or neither. Neither
    // is a result too: in a change line it cancels what an earlier line said.
    if (const ReviewState* clean = state.CleanValues().FindReview(position)) {
        if (const ReviewState now = state.ReviewOf(position); now != *clean)
            message.review = now;
    }
    return message;
}

std::array<std::optional<std::string>, kHeaderFieldCount> JournalHeaders(const TranslationState& state)
{
    std::array<std::optional<std::string>, kHeaderFieldCount> headers;
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        const auto field = static_cast<THeaderField>(i);
        // A field with no clean value kept is passed over. A header emptied since is recorded as
        // an empty string, which is not the same as none.
        if (const auto& clean = state.CleanValues().Header(field); clean && *clean != state.HeaderField(field))
            headers[static_cast<std::size_t>(i)] = state.HeaderField(field);
    }
    return headers;
}

std::vector<std::string> JournalIgnoredWords(const TranslationState& state)
{
    std::vector<std::string> words;
    // Keeps a word that was not ignored at the clean point and is now; one added and taken away
    // again drops out.
    for (const auto& [word, ignoredThen] : state.CleanValues().Words())
        if (!ignoredThen && state.IgnoredWords().contains(word))
            words.push_back(word);
    return words;
}

std::optional<RecoveryJournal::Message> JournalPending(const TranslationState& state,
                                                       const std::optional<PendingText>& pending)
{
    if (!pending || pending->position < 0 || pending->position >= state.LST_MsgUtente().Count())
        return std::nullopt;
    const TMsgList::Entry& entry = state.LST_MsgUtente().Entries()[static_cast<std::size_t>(pending->position)];
    // Takes the typed text without comparing it with the stored one. The review stays empty, and
    // has to: an object inside pending would stand at depth 2 and ParseLine would take it for a
    // message.
    RecoveryJournal::Message message{DecodeAnsi(entry.key), std::nullopt, pending->text, std::nullopt};
    if (entry.message.Section != KeySections::kUnqualified)
        message.section = std::string(state.Sections().Name(entry.message.Section));
    return message;
}

std::optional<RecoveryJournal> CollectJournal(const TranslationState& state, const std::optional<PendingText>& pending)
{
    if (state.CustomPath().empty() || state.LST_MsgUtente().Empty())
        return std::nullopt;
    RecoveryJournal journal;
    // Touched positions are only candidates: an edit since undone yields an unchanged message,
    // which is left out.
    for (const int position : state.CleanValues().Touched()) {
        RecoveryJournal::Message message = JournalMessage(state, position);
        if (!message.Unchanged())
            journal.messages.push_back(std::move(message));
    }
    journal.headers = JournalHeaders(state);
    journal.pending = JournalPending(state, pending);
    journal.ignoredWords = JournalIgnoredWords(state);
    if (journal.ChangeCount() == 0)
        return std::nullopt;
    journal.referencePath = state.ReferencePath();
    journal.customPath = state.CustomPath();
    journal.fileKind = state.FileKind();
    journal.identifierKind = state.IdentifierKind();
    journal.checkDup = state.CheckDup();
    journal.savedAt = static_cast<std::int64_t>(std::time(nullptr));
    return journal;
}

void RemoveJournal(const std::string& folder, const std::string& customPath) noexcept
{
    RemoveFile(JournalPath(folder, customPath));
}

std::optional<RecoveryJournal> ReadJournal(const std::string& path)
{
    if (!PathExists(path))
        return std::nullopt;
    return RecoveryJournal::FromJson(ReadFileContent(path));
}

void SetJournalAside(const std::string& path) noexcept
{
    SetJournalAsideAs(path, ".unreadable");
}

std::string SetJournalAsideAs(const std::string& path, const std::string& suffix) noexcept
{
    // Joining the strings can throw, and from a noexcept function that would end the program. An
    // empty result means the file was not renamed.
    try {
        std::string aside = path + suffix;
        return RenameFile(path, aside) ? aside : std::string();
    } catch (...) {
        return {};
    }
}

std::vector<RecoveryJournal::Message> ApplyJournal(TranslationState& state, const RecoveryJournal& journal)
{
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        const auto field = static_cast<THeaderField>(i);
        if (const auto& value = journal.headers[static_cast<std::size_t>(i)]; value && state.HeaderField(field) != *value)
            state.Edit(TranslationEdit::HeaderField(field, *value));
    }
    for (const std::string& word : journal.ignoredWords)
        state.Edit(TranslationEdit::IgnoreWord(word));
    // Gives -1 for a key that cannot be encoded as ANSI, so such a message ends up unplaced like
    // one whose key is not found.
    const auto place = [&state](const RecoveryJournal::Message& message) {
        std::string key;
        return EncodeAnsi(message.key, &key) ? state.PositionOfKey(key, message.section) : -1;
    };
    std::vector<TranslationEdit::NewText> texts;
    // Gathered first so that all texts and reviews go into one edit, while headers and words above
    // are edits of their own.
    std::vector<std::pair<int, ReviewState>> reviews;
    std::vector<RecoveryJournal::Message> unplaced;
    for (const RecoveryJournal::Message& message : journal.messages) {
        const int at = place(message);
        if (at < 0) {
            unplaced.push_back(message);
            continue;
        }
        if (message.text)
            texts.push_back({at, *message.text});
        if (message.review)
            reviews.emplace_back(at, *message.review);
    }
    if (journal.pending && journal.pending->text) {
        // What was typed last stands over what was stored before it.
        if (const int at = place(*journal.pending); at < 0) {
            unplaced.push_back(*journal.pending);
        } else {
            // Leaves one text for the position: with a stored "a" and a typed "ab" at 5, just "ab"
            // is put in.
            std::erase_if(texts, [at](const TranslationEdit::NewText& text) { return text.position == at; });
            texts.push_back({at, *journal.pending->text});
        }
    }
    if (!texts.empty() || !reviews.empty())
        state.Edit(TranslationEdit::Recovery(std::move(texts), std::move(reviews)));
    return unplaced;
}

std::string SetUnplacedAside(const std::string& folder, const RecoveryJournal& journal,
                             std::vector<RecoveryJournal::Message> unplaced)
{
    // Headers and ignored words stay out, as ApplyJournal deals with those, and an unplaced
    // pending text is already among the messages. Paths, kinds and time are copied, so the file
    // reads back as a journal.
    RecoveryJournal aside;
    aside.referencePath = journal.referencePath;
    aside.customPath = journal.customPath;
    aside.fileKind = journal.fileKind;
    aside.identifierKind = journal.identifierKind;
    aside.checkDup = journal.checkDup;
    aside.messages = std::move(unplaced);
    aside.savedAt = journal.savedAt;
    const std::string content = aside.ToJson();
    const std::string stem = folder + "/" + HexHash(journal.customPath) + ".unplaced-" + DateStamp();
    for (int attempt = 1; attempt < 100; ++attempt) {
        // The first try has the plain name, the second ends in -2 and the last in -99; a name that
        // cannot be created leads to the next.
        std::string path = stem;
        if (attempt > 1)
            path.append("-").append(std::to_string(attempt));
        path.append(".json");
        if (CreateNewFile(path, content))
            return path;
    }
    throw FileCreateError("Cannot create file " + stem + ".json");
}

}  // namespace glossator
