/*
 * Hands whole file contents, split into TextLines, to CheckLngFile and compares its verdict: an
 * Opera language file, or another key=value file with numeric or alphabetic keys. One table drives
 * one loop. Its rows cover the marks that settle the question alone, then the share of quoted
 * values, then the first characters of the keys.
 */
#include "translation/lng_file_check.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

struct LngCase {
    const char* name;
    std::string content;
    bool operaFile;
    TIdentifierKind identifierKind;  // when it is none
};

TEST(LngFileCheck, TellsOperaFilesFromOtherKeyValueFiles)
{
    // Half is enough: one quoted value of two makes the file Opera's, one of three does not. On a
    // tie between digits and letters the keys count as alphabetic, as with one Title= line and one
    // 1= line.
    const LngCase cases[] = {
        {"keys numbered per section, values without quotes",
         "[General]\r\n001=WebP animated image\r\n002=File exists\r\n[Error]\r\n001=Error\r\n", false, idNumeric},
        {"an Opera file with its header", "; Opera language file version 2.0\r\n[Info]\r\nLanguage=\"en\"\r\n"
         "[Translation]\r\n1=\"Open\"\r\n2=\"Close\"\r\n", true, idNumeric},
        {"the header line behind a byte-order mark decides alone",
         "\xEF\xBB\xBF; Opera language file\r\n1=Open\r\n2=Close\r\n", true, idNumeric},
        {"an [Info] section decides alone", "[Info]\r\n1=Open\r\n", true, idNumeric},
        {"a [Translation] section in any letter case, blanks around", "  [ translation ]\r\n1=Open\r\n", true,
         idNumeric},
        {"half of the values quoted is Opera's", "1=\"Open\"\r\n2=Close\r\n", true, idNumeric},
        {"fewer than half quoted is not", "1=\"Open\"\r\n2=Close\r\n3=Quit\r\n", false, idNumeric},
        {"a lone quotation mark is no quoted value", "1=\"\r\n2=\"x\r\n", false, idNumeric},
        {"more keys beginning with a letter: alphabetic", "Title=Tool\r\nQuit=Exit\r\n1=One\r\n", false, idAlpha},
        {"as many digits as letters: alphabetic", "Title=Tool\r\n1=One\r\n", false, idAlpha},
        {"lines not beginning with a letter or digit do not count",
         " 1=One\r\n-2=Two\r\n;3=Three\r\n_x=y\r\nA=\"a\"\r\n", true, idNumeric},
        {"nothing to tell by: Opera's", "; comment\r\n[Section]\r\nno equals here\r\n", true, idNumeric},
        {"empty file", "", true, idNumeric},
        {"\"; Opera\" elsewhere in a line does not count", "x=; Opera\r\n1=One\r\n", false, idAlpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LngFileCheck check = CheckLngFile(TextLines::FromContent(c.content));
        EXPECT_EQ(check.operaFile, c.operaFile);
        // The idNumeric in the rows of Opera files is a filler, so a change of the kind reported
        // for those files goes unnoticed here.
        if (!c.operaFile) {
            EXPECT_EQ(check.identifierKind, c.identifierKind);
        }
    }
}

}  // namespace
}  // namespace glossator
