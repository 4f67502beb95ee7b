// Writing the translation onto the reference's layout.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/atomic_file_writer.h"
#include "platform/key_index.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "platform/translate_noop.h"
#include "platform/utf16_text.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"
#include "translation/reference_comments.h"
#include "translation/translation_state.h"
#include "translation/unwritable_text.h"

namespace glossator {

namespace {

// Where a written text comes from: a message's table position, or a header field.
struct TextPlace {
    int position = -1;
    std::optional<THeaderField> field;
};

// How a save refuses a text: for a line break in it, and for characters the
// written encoding lacks (%1 the message's key, %2 the encoding, %3 the characters).
struct Refusal {
    const char* lineBreak;
    const char* cannotHold;
};

constexpr Refusal kMessageRefusal{
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save message %1: it holds a line break, which would split its line"),
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save message %1: it holds characters that the file's character set "
                                       "(%2) cannot hold: %3. Change the text.")};
constexpr Refusal kLngMessageRefusal{
    kMessageRefusal.lineBreak,
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save message %1: it holds characters that the file's character set "
                                       "(%2) cannot hold: %3. Set the charset to utf-8 or change the text.")};
// Header fields stand in .lng files only.
constexpr Refusal kLanguageCodeRefusal{
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save the Language Code: it holds a line break, which would split its line"),
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save the Language Code: it holds characters that the file's character "
                                       "set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.")};
constexpr Refusal kLanguageNameRefusal{
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save the Language Name: it holds a line break, which would split its line"),
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save the Language Name: it holds characters that the file's character "
                                       "set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.")};
constexpr Refusal kCharsetRefusal{
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save the Charset: it holds a line break, which would split its line"),
    GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot save the Charset: it holds characters that the file's character set "
                                       "(%2) cannot hold: %3. Set the charset to utf-8 or change the text.")};

// Appends text in the written encoding; refuses it, naming the message by its
// key (built only on failure), when the encoding cannot hold a character of
// it or it would break its line.
template <class Key>
void AppendEncoded(std::string& out, std::string_view text, const TextCodec& codec, const Refusal& refusal, Key key,
                   const TextPlace& place)
{
    if (BreaksLine(text))
        throw EncodingError(Wording{refusal.lineBreak, {key()}});
    if (codec.Append(out, text))
        return;
    UnwritableCharacters found = FindUnwritableCharacters(text, codec);
    // Each character alone fits when only a sequence of them does not.
    const std::string characters =
        found.characters.empty() ? std::string("\"") + std::string(text) + "\"" : NameCharacters(found.characters);
    throw UnwritableTextError(Wording{refusal.cannotHold, {key(), EncodingName(codec.Encoding()), characters}},
                              place.position, place.field, std::move(found));
}

// Bytes copied from another file, moved into the written encoding so the
// file stays in one; a character the written encoding lacks keeps its bytes.
// Bytes are moved only where the result reads back as it was meant: into
// UTF-8, bytes that are UTF-8 already (a reference of mixed encoding has
// such lines) stay as they are; into another encoding, bytes that would come
// out as well-formed UTF-8 stay as they were, since a file of them could read
// as UTF-8. Either way moving them again gives the same bytes, which keeps a
// second save of the written file the same as the first.
class CopiedBytes {
public:
    CopiedBytes(const TextCodec& from, const TextCodec& to) : from_(from), to_(to)
    {
        same_ = from.Encoding().codePage == to.Encoding().codePage;
    }

    void Append(std::string& out, std::string_view bytes) const
    {
        std::string moved;
        out.append(Move(bytes, moved) ? std::string_view(moved) : bytes);
    }

    // A key converts only where reading the written file finds it again:
    // its bytes come back through the reference's encoding, and it does not
    // take the bytes of another key. Otherwise it keeps its own bytes.
    template <class IsFree>
    void AppendKey(std::string& out, std::string_view key, IsFree isFree) const
    {
        std::string converted;
        std::string back;
        if (Move(key, converted) && from_.Append(back, to_.Decode(converted)) && back == key && isFree(converted))
            out.append(converted);
        else
            out.append(key);
    }

private:
    // The bytes in the written encoding, when they are to be moved.
    bool Move(std::string_view bytes, std::string& moved) const
    {
        if (same_ || !HasByteAbove127(bytes))
            return false;
        const bool intoUtf8 = to_.Encoding().IsUtf8();
        if (intoUtf8 && IsWellFormedUtf8(bytes))
            return false;
        return to_.Append(moved, from_.Decode(bytes)) && (intoUtf8 || !IsWellFormedUtf8(moved));
    }

    const TextCodec& from_;
    const TextCodec& to_;
    bool same_ = true;
};

THeaderField FieldOf(HeaderKind header) noexcept
{
    return header == HeaderKind::LanguageCode   ? THeaderField::LanguageCode
           : header == HeaderKind::LanguageName ? THeaderField::LanguageName
                                                : THeaderField::Charset;
}

// A header line of a .lng file rebuilt from its field's value.
void AppendHeaderLine(std::string& out, HeaderKind header, std::string_view value, const TextCodec& codec)
{
    out.append(HeaderName(header));
    out.push_back('"');
    const Refusal& refusal = header == HeaderKind::LanguageCode   ? kLanguageCodeRefusal
                             : header == HeaderKind::LanguageName ? kLanguageNameRefusal
                                                                  : kCharsetRefusal;
    AppendEncoded(out, value, codec, refusal, [] { return std::string(); }, TextPlace{-1, FieldOf(header)});
    out.push_back('"');
}

// The translator's own leading comments (credits, notes) take the place of
// the reference's; a translation without any keeps the reference's. The
// first reference line to write after them.
int AppendOwnLeadingComments(std::string& out, const TextLines& translation, const FileEncoding& translationEncoding,
                             const TextCodec& codec, const TextLines& reference)
{
    const LeadingComments own = LeadingCommentBlock(translation);
    if (!own.anyComment)
        return 0;
    const TextCodec customCodec(translationEncoding.encoding);
    const CopiedBytes fromTranslation(customCodec, codec);
    for (int i = 0; i < own.lines; ++i) {
        fromTranslation.Append(out, translation[static_cast<std::size_t>(i)]);
        out.append("\r\n");
    }
    return LeadingCommentBlock(reference).lines;
}

}  // namespace

void TranslationState::WriteCustomFile(const std::function<void(std::string_view)>& sink)
{
    const TextLines& lines = reference_.Lines();
    const bool lng = fileKind_ == fkLng;
    const TextEncoding written = WrittenEncoding();
    // A file in UTF-16 is built in UTF-8 as any other and handed on in
    // UTF-16 behind its mark; each piece ends at a line end.
    std::string units(Utf16Mark(written.utf16));
    const std::function<void(std::string_view)> utf16Sink = [&](std::string_view piece) {
        AppendUtf16(units, piece, written.utf16);
        sink(units);
        units.clear();
    };
    const auto& put = written.IsUtf16() ? utf16Sink : sink;
    const TextCodec codec(written);
    const TextCodec referenceCodec(reference_.Encoding().encoding);
    const CopiedBytes copied(referenceCodec, codec);
    const auto& custom = custom_.Messages().Entries();
    // The reading noted each message line's entry; after a merge the custom
    // entry of the same place is its translation.
    const bool merged = custom.size() == reference_.Messages().Entries().size() && reference_.LinesMapped();
    const auto customAt = [&](int line) -> long { return merged ? reference_.EntryOfLine(line) : -1; };
    // Custom keys by their trimmed form, only for a key that changes its bytes.
    const auto customKeyAt = [this, &custom](std::size_t i) { return MatchForm(custom[i].key); };
    std::optional<KeyIndex> customIndex;
    const auto isFree = [&](std::string_view converted) {
        if (!customIndex)
            customIndex.emplace(custom.size(), customKeyAt);
        return customIndex->Find(MatchForm(converted), customKeyAt) < 0;
    };
    // Handed to the sink in pieces, so a large file is never held twice.
    constexpr std::size_t kChunk = 1 << 20;
    std::string out;
    // A .lng keeps the reference's mark whatever it is written in.
    if (!written.IsUtf16() && (lng ? reference_.HasByteOrderMark() : written.byteOrderMark))
        out.append(kUtf8ByteOrderMark);
    const LineFormat format(fileKind_, identifierKind_);
    // Per custom entry of a .lng: 0 until its first line is met, then 2 when
    // that line's value ends in a blank, else 1.
    std::vector<std::uint8_t> firstLineBlank(lng && merged ? custom.size() : 0);
    // Translations are read in the reference's order, far from the custom
    // file's: their entries and texts are asked for some lines ahead.
    constexpr int kAhead = 64;
    const auto fetchAhead = [&](int line) {
        if (line + kAhead < lines.Count()) {
            if (const long at = customAt(line + kAhead); at >= 0)
                __builtin_prefetch(&custom[static_cast<std::size_t>(at)]);
        }
        if (line + kAhead / 2 < lines.Count()) {
            if (const long at = customAt(line + kAhead / 2); at >= 0)
                __builtin_prefetch(custom[static_cast<std::size_t>(at)].message.Text.data());
        }
    };
    const int firstLine = AppendOwnLeadingComments(out, custom_.Lines(), custom_.Encoding(), codec, lines);
    for (int i = firstLine; i < lines.Count(); ++i) {
        if (merged)
            fetchAhead(i);
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const ClassifiedLine classified = format.Classify(line);
        const HeaderKind header = classified.header;
        if (header != HeaderKind::None) {
            AppendHeaderLine(out, header, HeaderField(FieldOf(header)), codec);
        } else if (const KeyValue kv = SplitLine(line); classified.kind != LineKind::Message || kv.key.empty()) {
            copied.Append(out, line);  // a line without a key is never rebuilt: that would lose its text
        } else if (const long at = customAt(i); at < 0) {
            copied.Append(out, line);
        } else {
            // The line keeps its own spelling of the key ("12 =" stays so).
            const TMsgElement& message = custom[static_cast<std::size_t>(at)].message;
            const std::string_view text = message.Text;
            const auto key = [this, &kv, &message] { return Sections().ShownKey(TrimKey(kv.key), message.Section); };
            const TextPlace place{static_cast<int>(at), std::nullopt};
            copied.AppendKey(out, kv.key, isFree);
            out.push_back('=');
            if (lng) {
                out.push_back('"');
                AppendEncoded(out, text, codec, lng ? kLngMessageRefusal : kMessageRefusal, key, place);
                // A reference value ending in a blank keeps its translation
                // ending in one. Every line of a key does as its first line,
                // which a reading of the written file takes the text from.
                std::uint8_t& blank = firstLineBlank[static_cast<std::size_t>(at)];
                if (blank == 0)
                    blank = line.size() >= 2 && line[line.size() - 2] == ' ' ? 2 : 1;
                if (blank == 2 && out.back() != ' ')
                    out.push_back(' ');
                out.push_back('"');
            } else {
                AppendEncoded(out, text, codec, lng ? kLngMessageRefusal : kMessageRefusal, key, place);
            }
        }
        out.append("\r\n");
        if (out.size() >= kChunk) {
            put(out);
            out.clear();
        }
    }
    put(out);
}

void TranslationState::SaveCustomFile()
{
    if (readOnly_)
        throw FileCreateError("Cannot save " + CustomPath() + ": it is open read-only");
    // An encoding error stops the save before anything replaces the target.
    AtomicFileWriter writer(CustomPath());
    WriteCustomFile([&writer](std::string_view piece) { writer.Write(piece); });
    writer.Commit();
    custom_.NoteSaved(writer.Written(), MessagesToWrite(), WrittenEncoding());
    MarkClean();
    // The file as written may have other findings than the file as read.
    const std::vector<Finding> fileFindings = FileFindings();
    CheckFile(false);
    if (fileFindings != FileFindings())
        Notify([](TranslationListener& listener) { listener.CountersChanged(); });
}

}  // namespace glossator
