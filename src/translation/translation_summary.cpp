/*
 * Builds a set of figures from a translation state that it takes by const reference.
 * SummarizeTranslation gets the name and the encoding from helpers, counts statuses in one pass
 * over the entries, and takes the total, warnings and changes from the state's own counters. The
 * name falls back from header to message to language code, and only the message text passes
 * through the <XXXX> decoder.
 */
#include "translation/translation_summary.h"

#include <optional>

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"

namespace glossator {

namespace {

std::optional<char16_t> HexUnit(std::string_view text, std::size_t at)
{
    // The length test comes first, so a position at or past the end gives no unit instead of an
    // index out of range.
    if (at + 6 > text.size() || text[at] != '<' || text[at + 5] != '>')
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at + 1; i < at + 5; ++i) {
        const char c = text[i];
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return static_cast<char16_t>(value);
}

std::string EncodingOf(const TranslationState& t)
{
    // A new translation is no file yet.
    if (t.CustomPath().empty() || !PathExists(t.CustomPath()))
        return {};
    if (!t.CustomEncoding().ownEncoding && t.FileKind() != fkLng)
        return "ASCII";
    return EncodingName(t.CustomEncoding().encoding);
}

}  // namespace

double TranslationSummary::PercentDone() const noexcept
{
    if (total <= 0)
        return 0.0;
    // Integer division rounds down: 1999 of 2000 gives 999 tenths, so 99.9 and not 100. The
    // product is taken in long long because done * 1000 could overflow an int.
    const long long tenths = static_cast<long long>(done) * 1000 / total;
    return static_cast<double>(tenths) / 10.0;
}

std::string DecodeUnitEscapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char16_t> unit = HexUnit(text, i);
        if (!unit) {
            out += text[i++];
            continue;
        }
        char32_t c = *unit;
        std::size_t used = 6;
        // A pair of surrogates written as two escapes is one character.
        if (c >= 0xD800 && c < 0xDC00)
            if (const std::optional<char16_t> low = HexUnit(text, i + 6); low && *low >= 0xDC00 && *low < 0xE000) {
                // <D83D><DE00> gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The result lies
                // above the surrogate range, so the test below lets it through.
                c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
                used = 12;
            }
        if (c >= 0xD800 && c < 0xE000) {
            out.append(text.substr(i, 6));  // a lone surrogate is no character: kept as written
            // Only this escape is passed over; the one after it is tried afresh and may still
            // decode.
            i += 6;
            continue;
        }
        AppendUtf8(out, c);
        i += used;
    }
    return out;
}

std::string LanguageNameOf(const TranslationState& t)
{
    if (!t.LanguageName().empty())
        return t.LanguageName();
    if (t.FileKind() != fkLng) {
        const int at = t.FindKey("[LangOptions] LanguageName");
        const auto& custom = t.LST_MsgUtente().Entries();
        // A message the translation lacks holds the reference's name.
        if (at >= 0 && static_cast<std::size_t>(at) < custom.size()) {
            const TMsgElement& message = custom[static_cast<std::size_t>(at)].message;
            if (message.Status != msNew)
                return DecodeUnitEscapes(message.Text);
        }
    }
    return t.LanguageCode();
}

TranslationSummary SummarizeTranslation(const TranslationState& t)
{
    TranslationSummary s;
    s.languageName = LanguageNameOf(t);
    s.encoding = EncodingOf(t);
    s.total = t.TotalCount();
    for (const auto& entry : t.LST_MsgUtente().Entries()) {
        // Entries of any other status add to none of the three counts, so these need not sum to
        // total.
        switch (entry.message.Status) {
        case msDone:
        case msModified:
            ++s.done;
            break;
        case msNew:
            ++s.newCount;
            break;
        case msToDo:
            ++s.todo;
            break;
        default:
            break;
        }
    }
    s.warnings = t.WarningCount();
    s.changed = t.PreviousPath().empty() ? 0 : t.ChangedCount();
    return s;
}

}  // namespace glossator
