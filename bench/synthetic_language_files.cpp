/*
 * Builds a reference and its translation as byte strings in memory, and writes such strings to
 * disk. Each English sentence goes into the reference at once, while the translated lines are
 * collected, shuffled and only then turned into text. Every random choice is drawn in turn from
 * one generator, so adding, dropping or moving a draw changes what follows for the same seed. For
 * Lng the same messages also become a gettext template and catalogue.
 */
#include "synthetic_language_files.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace glossator::bench {

namespace {

// splitmix64: small, fast and good enough for test data.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

private:
    std::uint64_t state_;
};

// A bijection on 32-bit numbers, so distinct indexes give distinct keys that
// are not in file order and have 1 to 10 digits.
std::uint32_t ScrambleKey(std::uint32_t i)
{
    // Each step can be undone modulo 2^32: a shift folded in with xor, or a product with an odd
    // number. An even multiplier would let two indexes share a key. Index 0 stays 0.
    i ^= i >> 16;
    i *= 0x7FEB352Du;
    i ^= i >> 15;
    i *= 0x846CA68Bu;
    i ^= i >> 16;
    return i;
}

constexpr std::string_view kEnglish[] = {
    "open",  "the",     "file",    "window",  "save",   "changes", "before", "closing", "new",     "tab",
    "page",  "address", "search",  "engine",  "cookie", "privacy", "mail",   "account", "server",  "password",
    "show",  "hide",    "toolbar", "menu",    "select", "all",     "text",   "copy",    "paste",   "delete",
    "reply", "forward", "message", "history", "clear",  "private", "data",   "download", "manager", "settings",
    "café",  "naïve",   "résumé",  "entrée",  "of",     "to",      "and",    "in",      "for",     "with"};

constexpr std::string_view kItalian[] = {
    "apri",     "il",        "file",     "finestra", "salva",    "modifiche", "prima",    "di",
    "chiudere", "nuova",     "scheda",   "pagina",   "indirizzo", "cerca",    "motore",   "riservatezza",
    "posta",    "account",   "server",   "parola",   "mostra",   "nascondi",  "barra",    "menù",
    "seleziona", "tutto",    "testo",    "copia",    "incolla",  "elimina",   "rispondi", "inoltra",
    "messaggio", "cronologia", "cancella", "privati", "dati",    "scaricamento", "gestore", "impostazioni",
    "più",      "già",       "città",    "perché",   "però",     "è",         "così",     "qualità"};

template <std::size_t N>
std::string Sentence(Random& random, const std::string_view (&words)[N])
{
    const std::size_t count = 6 + random.Below(8);
    std::string text;
    for (std::size_t w = 0; w < count; ++w) {
        if (w > 0)
            text.push_back(' ');
        text.append(words[random.Below(N)]);
    }
    // There are 6 to 13 words, so text[0] exists. Only an ASCII letter is raised: a sentence
    // starting with "è" keeps its first byte, since changing one byte of a two-byte character
    // would break the UTF-8.
    text[0] = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    return text;
}

std::string KeyOf(SyntheticKind kind, std::uint32_t index)
{
    const std::uint32_t number = ScrambleKey(index);
    if (kind == SyntheticKind::Isl) {
        // Three letters, eight hexadecimal digits and the closing zero take 12 of the 16 bytes.
        // The number is padded to full width, so index 0 gives Msg00000000.
        char key[16];
        std::snprintf(key, sizeof key, "Msg%08x", number);
        return key;
    }
    return std::to_string(number);
}

struct Message {
    std::string key;
    std::string text;
};

void AppendLine(std::string& out, SyntheticKind kind, const Message& m)
{
    out.append(m.key);
    out.push_back('=');
    if (kind == SyntheticKind::Lng) {
        out.push_back('"');
        out.append(m.text);
        out.push_back('"');
    } else {
        out.append(m.text);
    }
    out.append(kind == SyntheticKind::Any ? "\n" : "\r\n");
}

// Nothing is escaped, as the word lists hold no quotes, backslashes or line breaks. A word with
// one would need escaping here and in AppendLine's quoted values.
void AppendPoEntry(std::string& out, const Message& m, std::string_view msgid, std::string_view msgstr)
{
    out.append("msgctxt \"").append(m.key).append("\"\nmsgid \"").append(msgid);
    out.append("\"\nmsgstr \"").append(msgstr).append("\"\n\n");
}

// Ends without a blank line, so that the caller can add a Language line to the header entry before
// closing it.
constexpr std::string_view kPoHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: glossator-bench\\n\"\n"
    "\"MIME-Version: 1.0\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n";

}  // namespace

const char* ExtensionOf(SyntheticKind kind)
{
    switch (kind) {
    case SyntheticKind::Lng:
        return ".lng";
    case SyntheticKind::Isl:
        return ".isl";
    case SyntheticKind::Any:
        return ".txt";
    }
    return "";
}

SyntheticFiles MakeSyntheticFiles(SyntheticKind kind, int messages, std::uint64_t seed)
{
    Random random(seed);
    // A negative count gives files with their headers only.
    const auto n = static_cast<std::uint32_t>(messages < 0 ? 0 : messages);
    const bool lng = kind == SyntheticKind::Lng;
    SyntheticFiles files;
    files.reference.reserve(std::size_t{n} * 80 + 512);
    files.custom.reserve(std::size_t{n} * 80 + 512);

    if (lng) {
        files.reference =
            "; Opera language file (synthetic benchmark data)\r\n[Info]\r\nLanguage=\"en\"\r\n"
            "LanguageName=\"English\"\r\nCharset=\"utf-8\"\r\nEdition=\"desktop\"\r\n\r\n[Translation]\r\n";
        files.custom =
            "; Traduzione italiana (dati di prova)\r\n[Info]\r\nLanguage=\"it\"\r\nLanguageName=\"Italiano\"\r\n"
            "Charset=\"utf-8\"\r\nEdition=\"desktop\"\r\n\r\n[Translation]\r\n";
        files.pot = "# Synthetic benchmark data\n" + std::string(kPoHeader) + "\n";
        files.po = "# Traduzione italiana (dati di prova)\n" + std::string(kPoHeader) + "\"Language: it\\n\"\n\n";
    } else if (kind == SyntheticKind::Isl) {
        files.reference = "\xEF\xBB\xBF[LangOptions]\r\nLanguageName=English\r\n\r\n[Messages]\r\n";
        files.custom = "\xEF\xBB\xBF[LangOptions]\r\nLanguageName=Italiano\r\n\r\n[Messages]\r\n";
    } else {
        files.reference = "# synthetic benchmark data\n";
        files.custom = "# dati di prova\n";
    }

    // Custom lines: (message, reference text or empty for an extra key).
    struct CustomLine {
        Message message;
        std::string referenceText;
    };
    std::vector<CustomLine> custom;
    custom.reserve(n + n / 100);
    for (std::uint32_t i = 0; i < n; ++i) {
        Message m{KeyOf(kind, i), Sentence(random, kEnglish)};
        AppendLine(files.reference, kind, m);
        if (lng)
            AppendPoEntry(files.pot, m, m.text, "");
        // 0 to 89 is translated, 90 to 94 repeats the English, 95 to 99 leaves the key out. The
        // Italian sentence is drawn in the first case only.
        const std::size_t roll = random.Below(100);
        if (roll < 90)
            custom.push_back({Message{m.key, Sentence(random, kItalian)}, m.text});
        else if (roll < 95)
            custom.push_back({m, m.text});
        // else: missing from the translation
    }
    for (std::uint32_t j = 0; j < n / 100; ++j) {
        // Indexes from n on were not used above, so these keys cannot clash: 1000 messages get ten
        // extras, from index 1000 to 1009, and fewer than 100 messages get none. The English
        // sentence is fresh, so the PO entry has a msgid although the template lacks its key.
        Message extra{KeyOf(kind, n + j), Sentence(random, kItalian)};
        custom.push_back({std::move(extra), Sentence(random, kEnglish)});
    }
    // Fisher-Yates from the end: position i - 1 swaps with one of the first i places, its own
    // included, so a line may also stay where it is.
    for (std::size_t i = custom.size(); i > 1; --i)
        std::swap(custom[i - 1], custom[random.Below(i)]);

    for (const auto& line : custom) {
        AppendLine(files.custom, kind, line.message);
        if (lng)
            AppendPoEntry(files.po, line.message, line.referenceText, line.message.text);
    }
    return files;
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot create " + path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs first even after a short write, so the file is closed either way. It also writes
    // out what is still buffered, so a full disk may show up only here.
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace glossator::bench
