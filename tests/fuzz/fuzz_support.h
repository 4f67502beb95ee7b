#pragma once

#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_compare.h"
#include "platform/text_codec.h"
#include "test_support.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

namespace glossator::fuzz {

// A broken invariant is a finding: say which and abort, so libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* file, int line, const char* check, const std::string& detail)
{
    std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n%s\n", file, line, check, detail.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                        \
    do {                                                                     \
        if (!(condition))                                                    \
            ::glossator::fuzz::Fail(__FILE__, __LINE__, #condition, detail); \
    } while (0)

// Bytes shown with escapes, for the messages of a finding.
inline std::string Show(std::string_view bytes)
{
    std::string out = "\"";
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"') {
            out.push_back(ch);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out + "\"";
}

// A numeric key as the grids show it: padded with blanks on the left to width.
inline std::string RightAligned(std::string_view key, int width)
{
    const std::size_t w = width < 0 ? 0 : static_cast<std::size_t>(width);
    return key.size() >= w ? std::string(key) : std::string(w - key.size(), ' ') + std::string(key);
}

// Without the bytes of code 32 or below at either end.
inline std::string_view Trimmed(std::string_view key)
{
    while (!key.empty() && static_cast<unsigned char>(key.front()) <= 32)
        key.remove_prefix(1);
    while (!key.empty() && static_cast<unsigned char>(key.back()) <= 32)
        key.remove_suffix(1);
    return key;
}

// ASCII letters in upper case, every other byte as it is.
inline std::string Folded(std::string_view key)
{
    std::string out(key);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return out;
}

// A key as it matches: numeric keys without their outer blanks.
inline std::string_view Identity(std::string_view key, TIdentifierKind id)
{
    return id == idNumeric ? Trimmed(key) : key;
}

// The order of two keys: numeric keys right-aligned, so a shorter trimmed
// key first; otherwise byte by byte with ASCII letters folded, a proper
// prefix first.
inline int ModelKeyOrder(std::string_view a, std::string_view b, TIdentifierKind id)
{
    a = Identity(a, id);
    b = Identity(b, id);
    if (id == idNumeric && a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = Folded(a).compare(Folded(b));  // char_traits<char> compares bytes unsigned
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Both message tables as the grids need them: same length, sorted by key,
// then by section for a key in several sections, one entry per key and
// section, entry i of both the same message under keys that match; keys
// kept as their lines spell them and shown right-aligned under numeric keys.
inline void CheckTablesAtRest(const TranslationState& state, bool merged)
{
    const auto& reference = state.LST_MsgOriginale().Entries();
    const auto& custom = state.LST_MsgUtente().Entries();
    const TIdentifierKind id = state.IdentifierKind();
    FUZZ_CHECK(state.TotalCount() == static_cast<int>(reference.size()), std::to_string(state.TotalCount()));
    FUZZ_CHECK(state.LST_MsgOriginale().Sorted() && state.LST_MsgUtente().Sorted(), "");
    if (merged)
        FUZZ_CHECK(reference.size() == custom.size(),
                   std::to_string(reference.size()) + " vs " + std::to_string(custom.size()));
    for (const auto* table : {&reference, &custom}) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const std::string_view key = (*table)[i].key;
            if (i > 0) {
                const auto& previous = (*table)[i - 1];
                const int order = ModelKeyOrder(previous.key, key, id);
                FUZZ_CHECK(order < 0 || (order == 0 && previous.message.Section < (*table)[i].message.Section &&
                                         previous.message.Section != 0),
                           Show(previous.key) + " " + Show(key));
            }
            const std::string shown = state.RestingKey(key);
            const std::string expected = id == idNumeric ? RightAligned(Trimmed(key), state.MaxKeyLength())
                                                         : std::string(key);
            FUZZ_CHECK(shown == expected, Show(key) + " shown " + Show(shown) + " width " +
                                              std::to_string(state.MaxKeyLength()));
        }
    }
    if (merged)
        for (std::size_t i = 0; i < reference.size(); ++i)
            FUZZ_CHECK(Folded(Identity(reference[i].key, id)) == Folded(Identity(custom[i].key, id)) &&
                           reference[i].message.Section == custom[i].message.Section,
                       Show(reference[i].key) + " " + Show(custom[i].key));
}

// A model of how a file is read, written from the rules rather than from the
// code under test: the lines, the encoding each file decides, the decoding.
// Only the UTF-8 and Windows-1252 tables and iconv are shared with the code.

constexpr int kModelUtf8 = 65001;
constexpr int kModelAnsi = 1252;

inline bool ModelDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool ModelLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool HasHighByte(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// Without spaces and tabs at either end.
inline std::string_view Unblanked(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// First and last byte dropped, whatever they are.
inline std::string_view Unquoted(std::string_view value)
{
    if (!value.empty())
        value.remove_prefix(1);
    if (!value.empty())
        value.remove_suffix(1);
    return value;
}

// Key and value of a line split at its first "="; without one the key is empty.
inline std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view line)
{
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return {std::string_view(), line};
    return {line.substr(0, eq), line.substr(eq + 1)};
}

// A section line: "[", after blanks, and a "]" later; its name is what
// stands between them, without outer blanks.
inline std::optional<std::string_view> ModelSectionName(std::string_view line)
{
    line = Unblanked(line);
    if (line.empty() || line[0] != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Unblanked(line.substr(1, close - 1));
}

inline bool ModelIsMessage(std::string_view line, TFileKind kind, TIdentifierKind id)
{
    if (line.empty())
        return false;
    switch (kind) {
    case fkLng:
        return ModelDigit(line[0]);
    case fkIsl:
        return ModelLetter(line[0]);
    case fkAny:
        return id == idNumeric ? ModelDigit(line[0]) : ModelLetter(line[0]);
    default:
        return false;
    }
}

// .lng header lines, tested in this order anywhere in a line that is no
// comment and does not begin with a digit.
enum class ModelHeader { None, Code, Name, Charset };

inline ModelHeader HeaderLine(std::string_view line)
{
    if (line.empty() || line[0] == ';' || ModelDigit(line[0]))
        return ModelHeader::None;
    if (line.find("Language=") != std::string_view::npos)
        return ModelHeader::Code;
    if (line.find("LanguageName=") != std::string_view::npos)
        return ModelHeader::Name;
    if (line.find("Charset=") != std::string_view::npos)
        return ModelHeader::Charset;
    return ModelHeader::None;
}

// The name of a section line: no message line is one, nor in a .lng file a
// header line ("[Language=x]" is a header).
inline std::optional<std::string_view> ModelSectionLine(std::string_view line, TFileKind kind, TIdentifierKind id)
{
    if (ModelIsMessage(line, kind, id) || (kind == fkLng && HeaderLine(line) != ModelHeader::None))
        return std::nullopt;
    return ModelSectionName(line);
}

inline bool SaysUtf8(std::string_view charsetLine)
{
    return Folded(Unquoted(KeyAndValue(charsetLine).second).substr(0, 3)) == "UTF";
}

// The bytes of a file as read: the mark apart, nothing from a NUL on; CR LF,
// lone CR and lone LF each end a line; a line end at the very end adds none.
// A file in UTF-16 (FF FE or FE FF first) is its text in UTF-8.
struct ModelFile {
    bool byteOrderMark = false;  // the UTF-8 one
    Utf16Order utf16 = Utf16Order::None;
    std::string content;
    std::vector<std::string> lines;
};

// UTF-16 code units as UTF-8: a pair of surrogates is one character, a lone
// surrogate or an odd last byte U+FFFD, a zero unit a NUL.
inline std::string ModelUtf16ToUtf8(std::string_view units, bool little)
{
    const auto unit = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(units[2 * k]);
        const auto b = static_cast<unsigned char>(units[2 * k + 1]);
        return little ? char32_t(b) * 256 + a : char32_t(a) * 256 + b;
    };
    const auto surrogate = [](char32_t u, char32_t from) { return u >= from && u < from + 0x400; };
    std::string out;
    const std::size_t n = units.size() / 2;
    for (std::size_t k = 0; k < n; ++k) {
        const char32_t u = unit(k);
        if (surrogate(u, 0xD800) && k + 1 < n && surrogate(unit(k + 1), 0xDC00)) {
            AppendUtf8(out, 0x10000 + (u - 0xD800) * 0x400 + (unit(k + 1) - 0xDC00));
            ++k;
        } else {
            AppendUtf8(out, surrogate(u, 0xD800) || surrogate(u, 0xDC00) ? 0xFFFD : u);
        }
    }
    if (units.size() % 2 != 0)
        AppendUtf8(out, 0xFFFD);
    return out;
}

// UTF-8 (a byte of no sequence as its Windows-1252 character) as UTF-16
// code units behind the mark.
inline std::string ModelUtf16File(std::string_view utf8, bool little)
{
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    const auto put = [&](char32_t u) {
        const char a = static_cast<char>(u >> 8);
        const char b = static_cast<char>(u & 0xFF);
        out.push_back(little ? b : a);
        out.push_back(little ? a : b);
    };
    for (char32_t c : ToUtf32(utf8)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            put(0xD800 + c / 0x400);
            put(0xDC00 + c % 0x400);
        } else {
            put(c);
        }
    }
    return out;
}

inline ModelFile ModelRead(std::string_view bytes)
{
    ModelFile file;
    std::string decoded;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        const bool little = bytes[0] == '\xFF';
        file.utf16 = little ? Utf16Order::LittleEndian : Utf16Order::BigEndian;
        decoded = ModelUtf16ToUtf8(bytes.substr(2), little);
        bytes = decoded;
    }
    const auto nul = bytes.find('\0');
    const bool cutAtNul = nul != std::string_view::npos;
    std::string_view text = bytes.substr(0, nul);
    if (file.utf16 == Utf16Order::None && text.substr(0, 3) == "\xEF\xBB\xBF") {
        file.byteOrderMark = true;
        text.remove_prefix(3);
    }
    file.content = std::string(text);
    std::string unified;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // the LF that follows ends the line
        unified.push_back(text[i] == '\r' ? '\n' : text[i]);
    }
    if (unified.empty()) {
        if (cutAtNul)
            file.lines.emplace_back();  // a NUL at a line's start still ends an (empty) line
        return file;
    }
    if (unified.back() == '\n')
        unified.pop_back();
    std::size_t start = 0;
    for (;;) {
        const auto end = unified.find('\n', start);
        file.lines.push_back(unified.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return file;
}

inline bool ModelIconv(int page, bool toUtf8, std::string_view in, std::string& out)
{
    const std::string name = "CP" + std::to_string(page);
    const iconv_t cd = toUtf8 ? ::iconv_open("UTF-8", name.c_str()) : ::iconv_open(name.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string buffer(in.size() * 4 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const auto failed = static_cast<std::size_t>(-1);
    // The second call flushes what a composing page holds back.
    const bool converted = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != failed &&
                           ::iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != failed;
    ::iconv_close(cd);
    if (converted)
        out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
    return converted;
}

inline bool IsNamedCodePage(int page)
{
    return page == 874 || page == 932 || page == 936 || page == 949 || page == 950 || (page >= 1250 && page <= 1258);
}

// The page named by the first line whose key is LanguageCodePage (ASCII case
// and outer blanks aside); 0 when there is none or its value is no number.
inline int NamedCodePage(const ModelFile& file)
{
    for (const std::string& line : file.lines) {
        const auto [key, value] = KeyAndValue(line);
        if (Folded(Unblanked(key)) != "LANGUAGECODEPAGE")
            continue;
        // Leading zeros are no digits of the number ("001251" is 1251); a
        // code page has at most five of its own.
        const std::string_view number = Unblanked(value);
        if (number.empty())
            return 0;
        int page = 0;
        int significant = 0;
        for (const char c : number) {
            if (!ModelDigit(c))
                return 0;
            if (page == 0 && c == '0')
                continue;
            if (++significant > 5)
                return 0;
            page = page * 10 + (c - '0');
        }
        return page;
    }
    return 0;
}

inline bool ModelRoundTrips(std::string_view bytes, int page)
{
    if (page == kModelAnsi)
        return true;
    std::string text;
    std::string back;
    return ModelIconv(page, true, bytes, text) && ModelIconv(page, false, text, back) && back == bytes;
}

struct ModelEncoding {
    int page = kModelAnsi;
    bool byteOrderMark = false;
    bool own = false;       // an isl or any-kind file of ASCII only has none
    bool declared = false;  // a .lng Charset line decided
    Utf16Order utf16 = Utf16Order::None;  // a file in UTF-16, its text read as UTF-8
};

inline std::string Describe(const ModelEncoding& e)
{
    return std::to_string(e.page) + (e.byteOrderMark ? " mark" : "") + (e.own ? " own" : "") +
           (e.declared ? " declared" : "") + (e.utf16 == Utf16Order::None ? "" : " UTF-16");
}

inline bool SameEncoding(const FileEncoding& found, const ModelEncoding& e)
{
    return found.encoding.codePage == e.page && found.encoding.byteOrderMark == e.byteOrderMark &&
           found.ownEncoding == e.own && found.declared == e.declared && found.encoding.utf16 == e.utf16;
}

inline std::string Describe(const FileEncoding& found)
{
    return Describe(ModelEncoding{found.encoding.codePage, found.encoding.byteOrderMark, found.ownEncoding,
                                  found.declared, found.encoding.utf16});
}

inline ModelEncoding ModelDetect(const ModelFile& file, TFileKind kind)
{
    ModelEncoding e;
    if (file.utf16 != Utf16Order::None) {
        // UTF-16 whatever the kind; a .lng Charset line is its own still.
        e = ModelEncoding{kModelUtf8, false, true, false, file.utf16};
        for (const std::string& line : file.lines)
            e.declared = e.declared || (kind == fkLng && HeaderLine(line) == ModelHeader::Charset);
        return e;
    }
    const bool utf8Bytes = HasHighByte(file.content) && IsWellFormedUtf8(file.content);
    if (kind == fkLng) {
        e.own = true;
        int said = -1;  // the last Charset line decides, wherever it stands
        for (const std::string& line : file.lines)
            if (HeaderLine(line) == ModelHeader::Charset)
                said = SaysUtf8(line) ? 1 : 0;
        if (said >= 0) {
            e.declared = true;
            e.page = said ? kModelUtf8 : kModelAnsi;
        } else if (file.byteOrderMark || utf8Bytes) {
            e.page = kModelUtf8;
        }
        e.byteOrderMark = e.page == kModelUtf8 && file.byteOrderMark;
        return e;
    }
    if (file.byteOrderMark)
        return ModelEncoding{kModelUtf8, true, true, false};
    if (!HasHighByte(file.content))
        return e;
    e.own = true;
    if (utf8Bytes) {
        e.page = kModelUtf8;
    } else if (kind == fkIsl) {
        const int page = NamedCodePage(file);
        if (IsNamedCodePage(page) && ModelRoundTrips(file.content, page))
            e.page = page;
    }
    return e;
}

inline std::string ModelDecode(std::string_view bytes, int page)
{
    if (page == kModelUtf8)
        return DecodeUtf8(bytes);
    std::string text;
    if (page == kModelAnsi || !HasHighByte(bytes) || !ModelIconv(page, true, bytes, text))
        return DecodeAnsi(bytes);
    return text;
}

// Appends the text in the page; false when the page lacks a character of it.
inline bool ModelEncode(std::string_view text, int page, std::string& out)
{
    if (page == kModelUtf8) {
        out.append(text);
        return true;
    }
    std::string bytes;
    if (page == kModelAnsi ? !EncodeAnsi(text, &bytes) : !ModelIconv(page, false, text, bytes))
        return false;
    out.append(bytes);
    return true;
}

// One scratch folder for the whole run.
// How the model tells the sections apart: "" above the first section line,
// otherwise "[" and the name as text, decoded from its file's code page, with
// its letters folded.
inline std::string ModelSectionId(std::string_view name, int page)
{
    return "[" + Folded(ModelDecode(name, page));
}

// The section of a table entry in the model's terms; none for a key that
// stands in one section only.
inline std::optional<std::string> SectionOf(const TranslationState& state, const TMsgElement& message)
{
    if (message.Section == KeySections::kUnqualified)
        return std::nullopt;
    if (message.Section == KeySections::kAboveFirst)
        return std::string();
    return "[" + Folded(state.Sections().Name(message.Section));
}

inline const testing::TempDir& Folder()
{
    static const testing::TempDir folder;
    return folder;
}

}  // namespace glossator::fuzz
