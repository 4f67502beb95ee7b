// Writing the translation onto the reference's layout.
#include "platform/atomic_file_writer.h"
#include "platform/key_index.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

// Appends text in the file's encoding; names what is written (built only on
// failure) when Windows-1252 cannot hold a character of it or it would break
// its line.
template <class Name>
void AppendEncoded(std::string& out, std::string_view text, bool utf8, Name name)
{
    if (BreaksLine(text))
        throw EncodingError("Cannot save " + name() + ": it holds a line break, which would split its line");
    if (utf8) {
        out.append(text);
        return;
    }
    if (!AppendAnsi(out, text))
        throw EncodingError("Cannot save " + name() +
                            ": it holds characters that the file's character set (Windows-1252) cannot hold. "
                            "Set the charset to utf-8 or change the text.");
}

}  // namespace

void TranslationState::WriteCustomFile(const std::function<void(std::string_view)>& sink)
{
    const TextLines& lines = LST_FileOriginale;
    const bool lng = FileKind == fkLng;
    const bool utf8 = lng ? IsUtf8 : ReferenceHasBom;
    const auto& custom = LST_MsgUtente.Entries();
    // Reference lines are matched against the trimmed form of the keys.
    const auto customKeyAt = [this, &custom](std::size_t i) { return MatchForm(custom[i].key); };
    const KeyIndex customIndex(custom.size(), customKeyAt);

    // Handed to the sink in pieces, so a large file is never held twice.
    constexpr std::size_t kChunk = 1 << 20;
    std::string out;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const HeaderKind header =
            lng && !line.empty() && !IsCommentLine(line) && !IsAsciiDigit(line.front()) ? HeaderOf(line)
                                                                                         : HeaderKind::None;
        const bool maybeMessage = !line.empty() && !IsCommentLine(line) && (!lng || IsAsciiDigit(line.front()));
        if (header != HeaderKind::None) {
            const std::string value = header == HeaderKind::LanguageCode   ? values_.LanguageCode()
                                      : header == HeaderKind::LanguageName ? values_.LanguageName()
                                                                           : values_.Charset();
            out.append(HeaderName(header));
            out.push_back('"');
            AppendEncoded(out, value, utf8, [header] {
                return std::string(header == HeaderKind::LanguageCode   ? "the Language Code"
                                   : header == HeaderKind::LanguageName ? "the Language Name"
                                                                        : "the Charset");
            });
            out.push_back('"');
        } else if (const KeyValue kv = SplitLine(line); !maybeMessage || kv.key.empty()) {
            out.append(line);  // a line without a key is never rebuilt: that would lose its text
        } else if (const long at = customIndex.Find(kv.key, customKeyAt); at < 0) {
            out.append(line);
        } else {
            const std::string& text = custom[static_cast<std::size_t>(at)].object->Text;
            const auto name = [&kv] { return "message " + DecodeAnsi(TrimKey(kv.key)); };
            out.append(kv.key);
            out.push_back('=');
            if (lng) {
                out.push_back('"');
                AppendEncoded(out, text, utf8, name);
                // A reference value ending in a blank keeps its translation ending in one.
                if (line.size() >= 2 && line[line.size() - 2] == ' ' && out.back() != ' ')
                    out.push_back(' ');
                out.push_back('"');
            } else {
                AppendEncoded(out, text, utf8, name);
            }
        }
        out.append("\r\n");
        if (out.size() >= kChunk) {
            sink(out);
            out.clear();
        }
    }
    sink(out);
}

std::string TranslationState::BuildCustomFile()
{
    std::string content;
    WriteCustomFile([&content](std::string_view piece) { content.append(piece); });
    return content;
}

void TranslationState::SaveCustomFile()
{
    // An encoding error stops the save before anything replaces the target.
    AtomicFileWriter writer(values_.CustomPath());
    WriteCustomFile([&writer](std::string_view piece) { writer.Write(piece); });
    writer.Commit();
}

}  // namespace glossator
