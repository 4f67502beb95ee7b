// Writing the translation onto the reference's layout.
#include "platform/atomic_file_writer.h"
#include "platform/key_index.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

namespace glossator {


std::string TranslationState::EncodeForFile(std::string_view text, bool utf8, std::string_view what) const
{
    if (utf8)
        return std::string(text);
    std::string bytes;
    if (!EncodeAnsi(text, &bytes))
        throw EncodingError("Cannot save " + std::string(what) +
                            ": it holds characters that the file's character set (Windows-1252) cannot hold. "
                            "Set the charset to utf-8 or change the text.");
    return bytes;
}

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
    out.reserve(kChunk + 4096);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const auto copyLine = [&] { out.append(line); };
        if (line.empty() || IsCommentLine(line)) {
            copyLine();
        } else if (lng && !IsAsciiDigit(line.front())) {
            const HeaderKind header = HeaderOf(line);
            if (header == HeaderKind::None) {
                copyLine();
            } else {
                const std::string value = header == HeaderKind::LanguageCode   ? values_.LanguageCode()
                                          : header == HeaderKind::LanguageName ? values_.LanguageName()
                                                                               : values_.Charset();
                const std::string field = header == HeaderKind::LanguageCode   ? "the Language Code"
                                          : header == HeaderKind::LanguageName ? "the Language Name"
                                                                               : "the Charset";
                out.append(HeaderName(header));
                out.push_back('"');
                out.append(EncodeForFile(value, utf8, field));
                out.push_back('"');
            }
        } else {
            const KeyValue kv = SplitLine(line);
            // A line without a key is never rebuilt: that would lose its text.
            const long at = kv.key.empty() ? -1 : customIndex.Find(kv.key, customKeyAt);
            if (at < 0) {
                copyLine();
            } else {
                const std::string& text = custom[static_cast<std::size_t>(at)].object->Text;
                std::string bytes =
                    EncodeForFile(text, utf8, "message " + DecodeAnsi(TrimKey(kv.key)));
                out.append(kv.key);
                out.push_back('=');
                if (lng) {
                    // A reference value ending in a blank keeps its translation ending in one.
                    if (line.size() >= 2 && line[line.size() - 2] == ' ' && (bytes.empty() || bytes.back() != ' '))
                        bytes.push_back(' ');
                    out.push_back('"');
                    out.append(bytes);
                    out.push_back('"');
                } else {
                    out.append(bytes);
                }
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
