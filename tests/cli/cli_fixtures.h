#pragma once

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace glossator::testing {

// A UTF-8 Opera language file with a header, and a translation of it: one
// message done, one accented and done, one still equal (todo), one missing
// (inserted) and one key the reference lacks (deleted).
inline const std::string kRefLng =
    "; Reference\r\n[Info]\r\nLanguage=\"en\"\r\nLanguageName=\"English\"\r\nCharset=\"utf-8\"\r\n[Translation]\r\n"
    "100=\"Open\"\r\n9=\"Close \"\r\n25=\"Caf\xC3\xA9\"\r\n3=\"Quit\"\r\n";
inline const std::string kCustomLng =
    "Language=\"IT\"\r\nLanguageName=\"ITALIANO\"\r\nCharset=\"UTF-8\"\r\n9=\"Chiudi\"\r\n100=\"Open\"\r\n"
    "25=\"Caff\xC3\xA8\"\r\n77=\"extra\"\r\n";

// An Inno Setup file without byte-order mark (Windows-1252): a key with an
// accented byte, a value with quotes, a tab and a backslash.
inline const std::string kRefIsl =
    "[Messages]\r\nWelcome=Welcome\r\nexitSetup=Exit Setup?\r\nButtonNext=&Next >\r\nCaf\xE9=Caf\xE9 cr\xE8me\r\n"
    "Path=say \"hi\"\tC:\\dir\r\n; note\r\n";
inline const std::string kCustomIsl = "[Messages]\r\nWELCOME=Benvenuto\r\nExitSetup=Exit Setup?\r\nOld=gone\r\n";

// A plain key=value file with LF line ends, numeric and alphabetic keys.
inline const std::string kRefTxt = "1=one\n20=twenty\n300=three hundred\nname=skip\n";
inline const std::string kCustomTxt = "20=venti\n1=one\n5=five\n";

// The `stats` lines without --previous. The encoding written defaults to
// what the charset says for a .lng file.
inline std::string StatsLines(int total, int deleted, int inserted, int newCount, int done, int todo,
                              const std::string& language = "", const std::string& languageName = "",
                              const std::string& charset = "", std::string encoding = "", int warnings = 0)
{
    if (encoding.empty())
        encoding = charset.rfind("utf", 0) == 0 ? "UTF-8" : "Windows-1252";
    return "total: " + std::to_string(total) + "\ndeleted: " + std::to_string(deleted) +
           "\ninserted: " + std::to_string(inserted) + "\nnew: " + std::to_string(newCount) +
           "\ndone: " + std::to_string(done) + "\ntodo: " + std::to_string(todo) + "\nmodified: 0\nlanguage: " +
           language + "\nlanguage-name: " + languageName + "\ncharset: " + charset + "\nencoding: " + encoding +
           "\nwarnings: " + std::to_string(warnings) + "\n";
}

// The hash review files bind a state to, computed here rather than taken
// from the program: FNV-1a 64 as 16 lower-case hex digits.
inline std::string Fnv1aHex(const std::string& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The lines of a command's output, without their line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace glossator::testing
