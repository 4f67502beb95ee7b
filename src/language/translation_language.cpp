/*
 * Gathers what a translation and its reference say about their languages and decides on a tag for
 * each. The clues are read from the merged state, by message keys for one file format and by
 * header lines for the other, and are then weighed without the state. For the translation, a clue
 * equal to the reference's is blanked first, so that a copied value cannot pass for a statement.
 * The reference's own language is read from its clues as they stand.
 */
#include "language/translation_language.h"

#include "language/language_names.h"
#include "language/language_tag.h"
#include "platform/text_codec.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"
#include "translation/translation_summary.h"

namespace glossator {

namespace {

// A translation's value that differs from the reference's, or nothing.
std::string_view Own(const std::string& value, const std::string& reference) noexcept
{
    // The views point into the strings given, which must outlive the result. Blanks at the ends do
    // not count, but letter case does: "english" against "English" is the translation's own value.
    const std::string_view own = TrimBlanks(value);
    return own == TrimBlanks(reference) ? std::string_view() : own;
}

void TakeIslClues(const TranslationState& t, LanguageClues& clues)
{
    const auto take = [&t](std::string_view key, std::string& own, std::string& reference) {
        std::string qualified = "[LangOptions] ";
        qualified += key;
        // One index serves both lists: the reference's message and the translation's stand at the
        // same place. Without the key both clues stay empty.
        const int at = t.FindKey(qualified);
        if (at < 0 || at >= t.LST_MsgOriginale().Count())
            return;
        reference = DecodeUnitEscapes(t.LST_MsgOriginale().Objects(at)->Text);
        // A message the translation lacks holds the reference's value.
        if (at < t.LST_MsgUtente().Count()) {
            const TMsgElement& message = *t.LST_MsgUtente().Objects(at);
            // Giving a new message the reference's value makes Own find the two equal, so the clue
            // drops out later.
            own = message.Status == msNew ? reference : DecodeUnitEscapes(message.Text);
        }
    };
    take("LanguageID", clues.languageId, clues.referenceLanguageId);
    take("LanguageName", clues.languageName, clues.referenceLanguageName);
}

void TakeLngClues(const TranslationState& t, LanguageClues& clues)
{
    clues.code = t.LanguageCode();
    clues.languageName = t.LanguageName();
    // These lines come from the reference file, so its encoding decodes them, not the
    // translation's.
    const TextCodec codec(t.ReferenceEncoding().encoding);
    const LineFormat format(fkLng, idNumeric);
    const TextLines& lines = t.LST_FileOriginale();
    // The loop runs to the end without stopping at a match, so of repeated header lines the last
    // one counts.
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (format.Classify(line).kind != LineKind::Header)
            continue;
        const HeaderKind kind = HeaderOf(line);
        if (kind == HeaderKind::LanguageCode)
            clues.referenceCode = HeaderFieldValue(kind, line, codec);
        else if (kind == HeaderKind::LanguageName)
            clues.referenceLanguageName = HeaderFieldValue(kind, line, codec);
    }
}

std::string TagByClues(std::string_view languageId, std::string_view languageName, std::string_view code)
{
    // Each clue gets its turn when those before it give no tag, not just when they are missing: an
    // identifier that cannot be read still lets the name decide.
    if (std::string tag = TagForLanguageId(languageId); !tag.empty())
        return tag;
    if (!languageName.empty())
        if (std::string tag = TagForLanguageName(languageName); !tag.empty())
            return tag;
    return code.empty() ? std::string() : CanonicalTag(code);
}

}  // namespace

LanguageClues CluesOf(const TranslationState& t)
{
    LanguageClues clues;
    if (t.FileKind() == fkLng)
        TakeLngClues(t, clues);
    else
        TakeIslClues(t, clues);
    const std::string& path = t.CustomPath();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path
    // as the name.
    clues.fileName = path.substr(path.find_last_of('/') + 1);
    return clues;
}

std::string TranslationLanguageTag(const LanguageClues& clues, std::string_view userTag)
{
    // If both files say "$0409" and the translation's name is "Deutsch" against "English", the
    // identifier is blanked and the name gives the tag.
    std::string tag = TagByClues(Own(clues.languageId, clues.referenceLanguageId),
                                 Own(clues.languageName, clues.referenceLanguageName),
                                 Own(clues.code, clues.referenceCode));
    if (tag.empty() && !clues.fileName.empty())
        tag = TagForFileName(clues.fileName);
    // The user's tag is checked like the others, so one that ICU does not know leaves the result
    // empty.
    if (tag.empty() && !userTag.empty())
        tag = CanonicalTag(userTag);
    return tag;
}

std::string ReferenceLanguageTag(const LanguageClues& clues)
{
    return TagByClues(clues.referenceLanguageId, clues.referenceLanguageName, clues.referenceCode);
}

}  // namespace glossator
