// Save, then merge the written file: the texts come back. Cases found by
// tests/fuzz/fuzz_merge_save.
#include <gtest/gtest.h>

#include "merge_fixture.h"

namespace glossator {
namespace {

using testing::MergeFixture;

std::vector<std::string> CustomTexts(const TranslationState& state)
{
    std::vector<std::string> texts;
    for (const auto& e : state.LST_MsgUtente().Entries())
        texts.push_back(std::string(e.message.Text));
    return texts;
}

struct RoundTripCase {
    const char* name;
    TFileKind referenceKind;
    TIdentifierKind id;
    TFileKind customKind;  // the filter the custom file was picked under
    std::string reference;
    std::string custom;
    std::string written;
};

TEST(RoundTrip, WrittenTextsComeBack)
{
    const RoundTripCase cases[] = {
        // The mark makes the written file UTF-8, so the save must write UTF-8 behind it.
        {"reference with byte-order mark read as lng, custom picked as any-kind", fkLng, idNumeric, fkAny,
         "\xEF\xBB\xBF[x]\r\n1=\"a\"\r\n2=\"\xC3\xA8\"\r\n", "1=t\xE8\r\n",
         "\xEF\xBB\xBF[x]\r\n1=t\xC3\xA8\r\n2=\xC3\xA8\r\n"},
        // The line keeps its spelling of the key, and still reads back as key 12.
        {"numeric key with a blank before =", fkLng, idNumeric, fkLng, "12 =\"Hello\"\r\n", "12=\"Ciao\"\r\n",
         "12 =\"Ciao\"\r\n"},
        // A key beyond ASCII is written in the translation's encoding and
        // still found when the file is read again.
        {"UTF-8 key in an ANSI translation", fkIsl, idAlpha, fkIsl, "Caf\xC3\xA9=Coffee\r\n",
         "; \xFF\r\nCaf\xC3\xA9=Kaffee\r\n", "; \xFF\r\nCaf\xE9=Kaffee\r\n"},
        {"ANSI key in a UTF-8 translation", fkIsl, idAlpha, fkIsl, "Caf\xE9=Coffee\r\n",
         "Caf\xC3\xA9=Kaff\xC3\xA8\r\n", "Caf\xC3\xA9=Kaff\xC3\xA8\r\n"},
        // Converted, these keys would not be found again: they keep their bytes.
        {"key that is not UTF-8 in a UTF-8 file saved in ANSI", fkLng, idNumeric, fkLng,
         "Charset=\"utf-8\"\r\n1\xBD\xC3\x96=\"a\"\r\n", "Charset=\"iso-8859-1\"\r\n1\xBD\xC3\x96=\"b\"\r\n",
         "Charset=\"iso-8859-1\"\r\n1\xBD\xC3\x96=\"b\"\r\n"},
        {"key that would take another key's bytes", fkIsl, idAlpha, fkIsl,
         "Caf\xC3\xA9=a\r\nCaf\xC3\x83\xC2\xA9=b\r\n", "; \xFF\r\nCaf\xE9=A\r\nCaf\xC3\x83\xC2\xA9=B\r\n",
         "; \xFF\r\nCaf\xE9=A\r\nCaf\xC3\x83\xC2\xA9=B\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(c.referenceKind, c.id, c.reference);
        f.t.SetKinds(c.customKind, f.t.IdentifierKind());
        f.Merge(c.custom);
        const std::vector<std::string> texts = CustomTexts(f.t);
        EXPECT_EQ(f.Save(), c.written);
        f.MergePath(f.customPath);
        EXPECT_EQ(CustomTexts(f.t), texts);
    }
}

}  // namespace
}  // namespace glossator
