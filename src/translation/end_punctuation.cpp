#include "translation/end_punctuation.h"

#include "translation/text_tokens.h"

namespace glossator {

namespace {

using namespace text_tokens;

// Closing quotation marks and brackets. Languages put the full stop inside or
// outside them by their own rules, so the end punctuation is read behind them.
constexpr std::string_view kClosers[] = {
    "\xC2\xBB",      // »
    "\xC2\xAB",      // « (closes in Danish and others)
    "\xE2\x80\x99",  // ’
    "\xE2\x80\x98",  // ‘ (closes in German)
    "\xE2\x80\x9D",  // ”
    "\xE2\x80\x9C",  // “ (closes in German)
    "\xE2\x80\xBA",  // ›
    "\xE2\x80\xB9",  // ‹
    "\xE3\x80\x89",  // 〉
    "\xE3\x80\x8B",  // 》
    "\xE3\x80\x8D",  // 」
    "\xE3\x80\x8F",  // 』
    "\xE3\x80\x91",  // 】
    "\xEF\xBC\x89",  // ）
    "\xEF\xBC\xBD",  // ］
};

// The first byte of the UTF-8 character that ends at end (a continuation
// byte: end - 1 is a character's last byte); 0 for an ASCII character.
inline unsigned char LeadBefore(std::string_view s, std::size_t end) noexcept
{
    if (Byte(s, end - 1) < 0x80)
        return 0;
    for (std::size_t back = 2; back <= 4 && back <= end; ++back)
        if (const unsigned char c = Byte(s, end - back); c >= 0xC0)
            return c;
    return 0;
}

inline std::size_t CloserBefore(std::string_view s, std::size_t end) noexcept
{
    const unsigned char c = Byte(s, end - 1);
    if (c == '"' || c == '\'' || c == ')' || c == ']' || c == '}')
        return 1;
    if (c < 0x80)
        return 0;
    if (const unsigned char lead = LeadBefore(s, end); lead != 0xC2 && lead != 0xE2 && lead != 0xE3 && lead != 0xEF)
        return 0;
    for (std::string_view q : kClosers)
        if (EndsWithAt(s, end, q))
            return q.size();
    return 0;
}

constexpr std::string_view kArmenianFullStop = "\xD6\x89";  // ։
constexpr std::string_view kArmenianQuestion = "\xD5\x9E";  // ՞
constexpr std::string_view kArmenianExclamation = "\xD5\x9C";  // ՜

bool HoldsArmenianQuestionOrExclamation(std::string_view s) noexcept
{
    return s.find(kArmenianQuestion) != std::string_view::npos || s.find(kArmenianExclamation) != std::string_view::npos;
}

struct WideMark {
    std::string_view bytes;
    EndMark mark;
};
constexpr WideMark kWideMarks[] = {
    {"\xE2\x80\xA6", kEllipsis},     // …
    {"\xE2\x8B\xAF", kEllipsis},     // ⋯ (Chinese)
    {"\xE3\x80\x82", kFullStop},     // 。
    {"\xEF\xBC\x8E", kFullStop},     // ．
    {"\xEF\xBD\xA1", kFullStop},     // ｡
    {"\xE0\xA5\xA4", kFullStop},     // । (Devanagari)
    {"\xDB\x94", kFullStop},         // ۔ (Urdu)
    {"\xD6\x89", kFullStop},         // ։ (Armenian)
    {"\xE1\x8D\xA2", kFullStop},     // ። (Ethiopic)
    {"\xE1\x81\x8B", kFullStop},     // ။ (Myanmar)
    {"\xE1\x9F\x94", kFullStop},     // ។ (Khmer)
    {"\xE0\xBC\x8D", kFullStop},     // ། (Tibetan)
    {"\xEF\xBC\x9A", kColon},        // ：
    {"\xEF\xBC\x9F", kQuestion},     // ？
    {"\xD8\x9F", kQuestion},         // ؟ (Arabic)
    {"\xCD\xBE", kQuestion},         // ; (Greek question mark)
    {"\xEF\xBC\x81", kExclamation},  // ！
    {"\xD5\x9D", kColon},          // ՝ (Armenian but, where English has a colon)
    {"\xE2\x80\xA4", kColon},        // ․ (Armenian mijaket, the same)
    {"\xD5\x9E", kUnjudged},         // Armenian question mark, written over the word
    {"\xD5\x9C", kUnjudged},         // Armenian exclamation mark, the same
};

// The mark that ends at end (behind blanks and closers).
EndMark MarkBefore(std::string_view s, std::size_t end, std::size_t& length) noexcept
{
    length = 1;
    const unsigned char c = Byte(s, end - 1);
    if (c < 0x80) {
        switch (c) {
        case '.':
            if (end >= 2 && s[end - 2] == '.') {
                length = 2;
                return kEllipsis;
            }
            return kFullStop;
        case ':':
            return kColon;
        case '?':
            return kQuestion;
        case '!':
            return kExclamation;
        case ';':
            return kUnjudged;
        default:
            length = 0;
            return kNoMark;
        }
    }
    length = 0;
    switch (LeadBefore(s, end)) {
    case 0xCD:
    case 0xD5:
    case 0xD6:
    case 0xD8:
    case 0xDB:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xEF:
        // Thai and Lao end sentences with no mark at all.
        if (LeadBefore(s, end) == 0xE0 && end >= 3 && Byte(s, end - 2) >= 0xB8 && Byte(s, end - 2) <= 0xBB)
            return kUnjudged;
        for (const WideMark& m : kWideMarks)
            if (EndsWithAt(s, end, m.bytes)) {
                // Armenian marks a question or an exclamation over a word and
                // ends the sentence with its full stop.
                if (m.bytes == kArmenianFullStop && HoldsArmenianQuestionOrExclamation(s))
                    return kUnjudged;
                length = m.bytes.size();
                return m.mark;
            }
        return kNoMark;
    default:  // letters of every script, and the rest
        return kNoMark;
    }
}

bool IsOwnFullStop(std::string_view spelled) noexcept
{
    return spelled == "\xE3\x80\x82" || spelled == "\xEF\xBC\x8E" || spelled == "\xEF\xBD\xA1";  // 。 ． ｡
}

bool IsScriptFullStop(std::string_view spelled) noexcept
{
    // ۔ । ። ။ ។ །
    return spelled == "\xDB\x94" || spelled == "\xE0\xA5\xA4" || spelled == "\xE1\x8D\xA2" ||
           spelled == "\xE1\x81\x8B" || spelled == "\xE1\x9F\x94" || spelled == "\xE0\xBC\x8D";
}

// What the rules allow beyond equal marks.
bool AllowedBy(EndingRules rules, const TextEnd& reference, const TextEnd& translation) noexcept
{
    switch (rules) {
    case EndingRules::OwnFullStop:
        return IsOwnFullStop(translation.spelled) && (reference.mark == kNoMark || reference.mark == kQuestion);
    case EndingRules::ScriptFullStop:
        return IsScriptFullStop(translation.spelled) && reference.mark == kNoMark;
    case EndingRules::NoFinalStop:
        return translation.mark == kNoMark && (reference.mark == kFullStop || reference.mark == kQuestion);
    case EndingRules::Armenian:
        if (translation.spelled == kArmenianFullStop)
            return reference.mark == kNoMark;
        // Where English has a colon: the mijaket, typed as a period.
        if (reference.mark == kColon)
            return translation.spelled == ".";
        // A question or an exclamation is marked over its word.
        if (reference.mark == kQuestion || reference.mark == kExclamation)
            return HoldsArmenianQuestionOrExclamation(translation.text);
        return false;
    case EndingRules::Plain:
        break;
    }
    return false;
}

}  // namespace

TextEnd EndOf(std::string_view s) noexcept
{
    std::size_t end = s.size();
    while (end > 0) {
        if (const std::size_t b = BlankBefore(s, end))
            end -= b;
        else if (end >= 4 && s.substr(end - 4, 2) == "(&" && s[end - 1] == ')')
            end -= 4;  // an access key written after the text: "Setup...(&S)"
        else if (const std::size_t q = CloserBefore(s, end))
            end -= q;
        else
            break;
    }
    if (end == 0)
        return {kNoMark, {}, s};
    std::size_t length = 0;
    const EndMark mark = MarkBefore(s, end, length);
    return {mark, s.substr(end - length, length), s};
}

bool EndsDiffer(const TextEnd& reference, const TextEnd& translation, EndingRules rules) noexcept
{
    if (reference.mark == translation.mark || reference.mark == kUnjudged || translation.mark == kUnjudged)
        return false;
    return !AllowedBy(rules, reference, translation);
}

std::string_view EndMarkName(EndMark mark) noexcept
{
    switch (mark) {
    case kFullStop:
        return ".";
    case kColon:
        return ":";
    case kQuestion:
        return "?";
    case kExclamation:
        return "!";
    case kEllipsis:
        return "...";
    default:
        return "";
    }
}

}  // namespace glossator
