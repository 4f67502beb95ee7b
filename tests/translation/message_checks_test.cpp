/*
 * Tests the checks that compare a reference text with its translation, and the English sentences
 * made from their findings. CheckMessage gives a bit mask and DescribeMessageFindings gives
 * findings with wordings and arguments; the tests hold the two against the expected masks and
 * against each other. Tables of text pairs feed a parameterised test, and the same tables are run
 * again swapped, under other file kinds, unchanged, and with each text against every other.
 * Further tests cover texts cut out of a longer buffer, the names of the checks, the filling of
 * wordings, and the checks on language options and charset.
 */
#include "translation/message_checks.h"

#include "translation/file_checks.h"
#include "translation/finding_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

namespace glossator {
namespace {

// Where a test compares one of these masks for equality, it is the whole result: a row expecting
// kPlaceholders also fails when a second check fires, and kNone says that no check fires.
constexpr CheckMask kNone = 0;
constexpr CheckMask kPlaceholders = CheckBit(CheckId::Placeholders);
constexpr CheckMask kConstants = CheckBit(CheckId::Constants);
constexpr CheckMask kLineBreaks = CheckBit(CheckId::LineBreaks);
constexpr CheckMask kAccelerator = CheckBit(CheckId::Accelerator);
constexpr CheckMask kWhitespace = CheckBit(CheckId::Whitespace);
constexpr CheckMask kEndPunctuation = CheckBit(CheckId::EndPunctuation);
constexpr CheckMask kEmpty = CheckBit(CheckId::Empty);

// One text pair, the file kind it is read under, and the complete mask expected. Texts beyond
// ASCII are written as UTF-8 bytes in \x escapes; such an escape takes in all hexadecimal digits
// after it, so a text going on with a digit or a letter from a to f needs a new literal there.
struct CheckCase {
    TFileKind kind;
    std::string reference;
    std::string translation;
    CheckMask expected;
    // The sentence of the one finding expected; empty: not compared.
    std::string sentence = {};
};

// GoogleTest prints a parameter with this operator, so a failing row shows its texts. It is found
// through the type's namespace and has to stay in the same one as CheckCase.
std::ostream& operator<<(std::ostream& out, const CheckCase& c)
{
    return out << "kind " << int(c.kind) << " '" << c.reference << "' / '" << c.translation << "'";
}

// Makes findings comparable with the mask of CheckMessage. Two findings of one check fold into the
// same bit, so a duplicate does not show here; the order test in DescribedChecksAreTheCheckedOnes
// catches it.
CheckMask MaskOf(const std::vector<Finding>& findings)
{
    CheckMask mask = 0;
    for (const Finding& f : findings)
        mask = static_cast<CheckMask>(mask | CheckBit(f.check));
    return mask;
}

// Joins the pieces with nothing between them, so a caller brings its own separator, as in "%d ".
// Zero times gives an empty string.
std::string Repeated(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// Positional(1, 3, 1) gives "%1$d %2$d %3$d " and Positional(3, 1, -1) the same conversions in
// reverse, which lets a long text be compared with its reordering.
std::string Positional(int from, int to, int step)
{
    std::string s;
    // The end is included: from 1 to 20 the loop stops at 21, from 20 down to 1 it stops at 0. The
    // steps must land exactly on to + step; going from 1 to 20 by 2 would pass over 22 and run on.
    for (int i = from; i != to + step; i += step) {
        s += '%';
        s += std::to_string(i);
        s += "$d ";
    }
    return s;
}

// Each check's table holds the faults it must find beside the look-alikes it
// must leave alone.
const std::vector<CheckCase> kPlaceholderCases = {
    // isl: the set of %1..%9, in any order and number.
    {fkIsl, "Setup will install %1 now", "Verr\xC3\xA0 installato ora", kPlaceholders, "%1 is missing"},
    {fkIsl, "%1 of %2", "%1 di %3", kPlaceholders, "%2 is missing, %3 is added"},
    {fkIsl, "%1 of %2", "%2 di %1", kNone},
    {fkIsl, "%1, really %1", "%1", kNone},
    {fkIsl, "%1 files", "%%1 file", kPlaceholders, "%1 is missing"},
    {fkIsl, "Type %%1 here", "Scrivi qui", kNone},
    {fkIsl, "100%% complete", "100%% completato", kNone},
    {fkIsl, "%s file", "file", kNone},  // no printf in Inno messages
    // lng: printf conversions by argument, and %1..%9.
    {fkLng, "%s of %d", "%s di", kPlaceholders, "%d is missing"},
    {fkLng, "Copy", "Copia %s", kPlaceholders, "%s is added"},
    {fkLng, "%s: %d", "%d: %s", kPlaceholders, "%d where the reference has %s, %s where the reference has %d"},
    {fkLng, "%d files", "%ld file", kPlaceholders, "%ld where the reference has %d"},
    {fkLng, "%s files", "%ls file", kPlaceholders, "%ls where the reference has %s"},
    {fkLng, "%*d items", "%d voci", kPlaceholders, "%*d is missing"},
    {fkLng, "%.*s", "%s", kPlaceholders},
    {fkLng, "%1$s of %2$s", "%2$s di %1$s", kNone},
    {fkLng, "%s of %s", "%2$s di %1$s", kNone},
    {fkLng, "%1$s (%1$d)", "%1$s", kNone},  // a position used twice is read as its first conversion
    {fkLng, "%5.2f MB", "%.2f MB", kNone},
    {fkLng, "%d or %x", "%i o %X", kNone},
    {fkLng, "%f", "%lf", kNone},
    {fkLng, "%1 of %2", "%1 di", kPlaceholders, "%2 is missing"},
    {fkLng, "%1 of %2", "%2 di %1", kNone},
    {fkLng, "Done", "100% fatto", kNone},
    {fkLng, "50% off", "50%ige Erm\xC3\xA4\xC3\x9Figung", kNone},
    {fkLng, "Rate", "Tasso % d", kNone},
    {fkLng, "Progress: %d%%", "Avanzamento: %d %%", kNone},
    {fkLng, "Type %%d", "Scrivi", kNone},
    {fkLng, "Line%nbreak", "Riga", kNone},  // %n is no conversion
    // More arguments than the quick comparison keeps.
    {fkLng, Repeated("%d ", 18), Repeated("%d ", 17), kPlaceholders, "%d is missing"},
    {fkLng, Repeated("%d ", 17) + "%s", Repeated("%d ", 17) + "%d", kPlaceholders, "%d where the reference has %s"},
    {fkLng, Positional(1, 20, 1), Positional(20, 1, -1), kNone},
    // {n} markers in every kind; only digits make one.
    {fkAny, "Delete {0}", "Eliminare", kPlaceholders, "{0} is missing"},
    {fkIsl, "{0} of {1}", "{1} di {0} {2}", kPlaceholders, "{2} is added"},
    {fkAny, "Hello {name}", "Ciao", kNone},
    {fkAny, "Use {{0}} as is", "Usa com'\xC3\xA8", kNone},
    {fkAny, "Total {0:N2}", "Totale {0}", kNone},
};

// Constants are compared by name and by count, unlike %1, whose repetition does not matter: [name]
// twice against once is a finding. A word in brackets that is no known constant is plain text, so
// [nome] is not reported as added, just [name] as missing. The same pair under fkLng gives
// nothing.
const std::vector<CheckCase> kConstantCases = {
    {fkIsl, "Welcome to the [name] Setup Wizard", "Benvenuti nell'installazione di [nome]", kConstants,
     "[name] is missing"},
    {fkIsl, "Needs %1 MB", "Richiede [mb] %1", kConstants, "[mb] is added"},
    {fkIsl, "[name] and [name]", "[name]", kConstants, "the reference has [name] 2 times and the translation once"},
    {fkIsl, "[name/ver] by [name]", "[name] di [name/ver]", kNone},
    {fkIsl, "Setup [Name]", "Installazione [Nome]", kNone},  // Inno's constants are lower case
    {fkIsl, "Select [optional] parts", "Seleziona le parti [facoltative]", kNone},
    {fkLng, "Welcome to [name]", "Benvenuti in [nome]", kNone},
};

// Too few breaks is the fault, not too many: 3 against 2 is found, 0 against 2 is not. The kind
// decides what a break is: %n for fkIsl, \n for fkLng, and both for fkAny, where one of each
// equals two \n. The doubled forms %%n and \\n are escaped text and count as none.
const std::vector<CheckCase> kLineBreakCases = {
    {fkIsl, "Line one%nLine two", "Riga uno Riga due", kLineBreaks,
     "the reference has 1 line break (%n) and the translation 0"},
    {fkIsl, "a%n%n%nb", "a%nb%n", kLineBreaks, "the reference has 3 line breaks (%n) and the translation 2"},
    // Breaks added to fit a longer text in its dialog are the translator's choice.
    {fkIsl, "Unable to create a temporary file. Setup aborted",
     "Impossibile creare un file temporaneo.%n%nInstallazione annullata", kNone},
    {fkIsl, "Use %%n", "Usa", kNone},
    {fkIsl, "a\\nb", "ab", kNone},  // a backslash is text in Inno messages
    {fkLng, "One\\nTwo", "Uno Due", kLineBreaks, "the reference has 1 line break (\\n) and the translation 0"},
    {fkLng, "Path C:\\\\new", "Percorso", kNone},
    {fkLng, "a%nb", "ab", kNone},
    {fkAny, "One%nTwo", "Uno Due", kLineBreaks, "the reference has 1 line break (\\n or %n) and the translation 0"},
    {fkAny, "One\\nTwo", "Uno Due", kLineBreaks},
    {fkAny, "One%nTwo\\nThree", "Uno\\nDue\\nTre", kNone},
};

// The check applies when the reference marks exactly one key; the translation must then mark one
// too. A doubled && is a literal ampersand, and an & before a blank or at the end of the text
// marks nothing, so "&Avanti & oltre" has one key and "Avanti && oltre" has none.
const std::vector<CheckCase> kAcceleratorCases = {
    {fkIsl, "&Next", "&Avanti &Oltre", kAccelerator, "2 access keys (&) where the reference has 1"},
    {fkIsl, "&Next", "Avanti", kAccelerator, "no access key (&) where the reference has 1"},
    {fkIsl, "&Next", "Avanti && oltre", kAccelerator, "no access key (&) where the reference has 1"},
    {fkLng, "&\xD0\x94\xD0\xB0", "\xD0\x94\xD0\xB0", kAccelerator},
    {fkIsl, "&Next", "\xE6\xAC\xA1\xE3\x81\xB8(&N)", kNone},
    {fkIsl, "&Save && exit", "&Salva && esci", kNone},
    {fkIsl, "&Next", "&Avanti & oltre", kNone},
    {fkIsl, "&Next", "&Avanti &", kNone},
    {fkIsl, "Tom && Jerry", "Tom & Jerry &X", kNone},  // the reference marks no key
    {fkIsl, "&Yes &No", "S\xC3\xAC", kNone},           // nor exactly one
};

// The blanks at both ends must match in kind and in number: a tab for a space differs, and so does
// one space for two. The no-break space, bytes C2 A0, is a blank as well. In "Nom : " the space
// before the colon lies inside the text and is not compared.
const std::vector<CheckCase> kWhitespaceCases = {
    {fkIsl, "Name: ", "Nome:", kWhitespace, "blanks at the end differ"},
    {fkIsl, " Indented", "Rientrato", kWhitespace, "blanks at the start differ"},
    {fkIsl, " x ", "y", kWhitespace, "blanks at the start and at the end differ"},
    {fkIsl, "Name: ", "Nome:\t", kWhitespace},
    {fkIsl, "Name:  ", "Nome: ", kWhitespace},
    {fkIsl, "Name:\xC2\xA0", "Nom :", kWhitespace},
    {fkIsl, "Name: ", "Nom : ", kNone},
    {fkIsl, "Name:\xC2\xA0", "Nom :\xC2\xA0", kNone},
};

// Marks are compared by meaning, not by byte: the ideographic full stop equals '.', the
// one-character ellipsis equals '...', and the semicolon that ends a Greek question equals '?'. A
// closing quotation mark is looked through, so a full stop just inside it matches one just after
// it. A mark added where the reference has none is still a finding, in Armenian too.
const std::vector<CheckCase> kEndPunctuationCases = {
    {fkIsl, "Open file", "Apri file.", kEndPunctuation,
     "the translation ends with '.' where the reference has no end punctuation"},
    {fkIsl, "Done.", "Fatto", kEndPunctuation, "the translation has no end punctuation where the reference ends with '.'"},
    {fkIsl, "Name:", "Nome.", kEndPunctuation, "the reference ends with ':' and the translation with '.'"},
    {fkIsl, "Loading...", "Caricamento.", kEndPunctuation, "the reference ends with '...' and the translation with '.'"},
    {fkIsl, "Open file", "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE3\x80\x82", kEndPunctuation},
    {fkIsl, "Done.", "\xE5\xAE\x8C\xE4\xBA\x86\xE3\x80\x82", kNone},  // 。
    {fkIsl, "Loading...", "Caricamento\xE2\x80\xA6", kNone},         // …
    {fkIsl, "Name:", "\xE5\x90\x8D\xE5\x89\x8D\xEF\xBC\x9A", kNone},  // ：
    {fkIsl, "Save?", "\xE4\xBF\x9D\xE5\xAD\x98\xEF\xBC\x9F", kNone},  // ？
    {fkIsl, "Save?", "\xC2\xBFGuardar?", kNone},
    {fkIsl, "Name: ", "Nome: ", kNone},
    {fkIsl, "Click \"OK\".", "Cliquez sur \xC2\xAB OK \xC2\xBB.", kNone},
    {fkIsl, "He said \"Hi.\"", "Ha detto \"Ciao\".", kNone},
    {fkIsl, "Save changes?", "\xCE\x91\xCF\x80\xCE\xBF\xCE\xB8\xCE\xAE\xCE\xBA\xCE\xB5\xCF\x85\xCF\x83\xCE\xB7;", kNone},
    {fkIsl, "Open file", "Apri il file", kNone},
    // Thai ends a sentence with no mark.
    {fkIsl, "Setup aborted.", "\xE0\xB8\x81\xE0\xB8\xB2\xE0\xB8\xA3\xE0\xB8\x95\xE0\xB8\xB4\xE0\xB8\x94", kNone},
    // Armenian puts its question mark over a word and ends with its full stop.
    {fkIsl, "Continue anyway?", "\xD5\x87\xD5\xA1\xD6\x80\xD5\xB8\xD6\x82\xD5\xB6\xD5\xA1\xD5\xAF\xD5\xA5\xD5\x9E\xD5\xAC\xD6\x89", kNone},
    {fkIsl, "Setup aborted", "\xD5\x87\xD5\xA1\xD6\x80\xD6\x89", kEndPunctuation},
};

// Blanks alone count as empty, the ideographic space E3 80 80 included. An empty translation
// silences the other checks: against " %1 &Next%n. " three spaces lack a placeholder, a break, an
// access key and a full stop, yet kEmpty is the whole mask. An empty reference with an empty
// translation is no fault.
const std::vector<CheckCase> kEmptyCases = {
    {fkIsl, "Hello", "", kEmpty, "the translation is empty"},
    {fkIsl, " %1 &Next%n. ", "   ", kEmpty, "the translation is empty"},  // and nothing else
    {fkLng, "%s files", "\xE3\x80\x80", kEmpty},
    {fkIsl, "", "", kNone},
};

// Every pair of the acceptance list gives one finding of its check, or none.
const std::vector<CheckCase> kIslAcceptanceCases = {
    {fkIsl, "Setup will install %1.", "Verr\xC3\xA0 installato.", kPlaceholders},
    {fkIsl, "Welcome to the [name] Setup Wizard", "Benvenuti nell'installazione di [nome]", kConstants},
    {fkIsl, "Setup is ready.%nClick Install.", "L'installazione \xC3\xA8 pronta. Fare clic su Installa.", kLineBreaks},
    {fkIsl, "&Next", "&Avanti &Oltre", kAccelerator},
    {fkIsl, "Click Next to continue", "Fare clic su Avanti per continuare.", kEndPunctuation},
    {fkIsl, "%1 of %2 files", "%2 di %1 file", kNone},
    {fkIsl, "100%% complete", "Completato al 100%%", kNone},
    {fkIsl, "&Save && exit", "&Salva && esci", kNone},
    {fkIsl, "&Next", "\xE6\xAC\xA1\xE3\x81\xB8(&N)", kNone},
};

// The agreement tests and the fast-against-full test read their texts from here. A new table needs
// an entry in this list as well as its own INSTANTIATE_TEST_SUITE_P; with just one of the two,
// part of the tests would pass it by.
const std::vector<const std::vector<CheckCase>*> kAllTables = {
    &kPlaceholderCases, &kConstantCases, &kLineBreakCases,  &kAcceleratorCases,
    &kWhitespaceCases,  &kEndPunctuationCases, &kEmptyCases, &kIslAcceptanceCases,
};

// Holds no state: it is there to give TEST_P its parameter type, so that the body below runs once
// for each table row.
class MessageCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Both computations are compared with the row's mask, not just with each other, so a mistake they
// share is found as well.
TEST_P(MessageCheckTest, FindsExactlyTheExpectedChecks)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(CheckMessage(c.kind, c.reference, c.translation), c.expected);
    const std::vector<Finding> findings = DescribeMessageFindings(c.kind, c.reference, c.translation);
    EXPECT_EQ(MaskOf(findings), c.expected);
    // A row with a sentence promises a single finding. The assertion ends the test before
    // findings[0] would be read from an empty vector.
    if (!c.sentence.empty()) {
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(FindingText(findings[0]), c.sentence);
    }
}

// Each table is a suite of its own, and a row is named by its index from zero, as in
// Placeholders/MessageCheckTest.FindsExactlyTheExpectedChecks/3. A row put in the middle shifts
// the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Placeholders, MessageCheckTest, ::testing::ValuesIn(kPlaceholderCases));
INSTANTIATE_TEST_SUITE_P(Constants, MessageCheckTest, ::testing::ValuesIn(kConstantCases));
INSTANTIATE_TEST_SUITE_P(LineBreaks, MessageCheckTest, ::testing::ValuesIn(kLineBreakCases));
INSTANTIATE_TEST_SUITE_P(Accelerator, MessageCheckTest, ::testing::ValuesIn(kAcceleratorCases));
INSTANTIATE_TEST_SUITE_P(Whitespace, MessageCheckTest, ::testing::ValuesIn(kWhitespaceCases));
INSTANTIATE_TEST_SUITE_P(EndPunctuation, MessageCheckTest, ::testing::ValuesIn(kEndPunctuationCases));
INSTANTIATE_TEST_SUITE_P(Empty, MessageCheckTest, ::testing::ValuesIn(kEmptyCases));
INSTANTIATE_TEST_SUITE_P(IslAcceptance, MessageCheckTest, ::testing::ValuesIn(kIslAcceptanceCases));

// The quick mask and the sentences are computed apart; they must name the
// same checks, in CheckId order, each once, in both directions of every pair
// and under every kind.
TEST(MessageChecksAgreementTest, DescribedChecksAreTheCheckedOnes)
{
    for (const std::vector<CheckCase>* table : kAllTables)
        for (const CheckCase& c : *table)
            for (TFileKind kind : {fkNone, fkLng, fkIsl, fkAny})
                for (const bool swapped : {false, true}) {
                    // Swapped roles turn missing tokens into added ones, and so reach findings for
                    // which the tables have no row.
                    const std::string& reference = swapped ? c.translation : c.reference;
                    const std::string& translation = swapped ? c.reference : c.translation;
                    const std::vector<Finding> findings = DescribeMessageFindings(kind, reference, translation);
                    // The row's expected mask is left out on purpose of comparison: it holds for
                    // the row's own kind and direction, while here the two results need just be
                    // equal.
                    EXPECT_EQ(MaskOf(findings), CheckMessage(kind, reference, translation))
                        << "kind " << int(kind) << " '" << reference << "' / '" << translation << "'";
                    // Strictly rising ids prove the order and the absence of duplicates in one
                    // comparison; the mask shows neither.
                    for (std::size_t i = 1; i < findings.size(); ++i)
                        EXPECT_LT(findings[i - 1].check, findings[i].check) << reference << " / " << translation;
                    for (const Finding& f : findings) {
                        const std::string message = FindingText(f);
                        ASSERT_FALSE(message.empty());
                        // A sentence is a fragment, without a capital at its start or a full stop
                        // at its end. The assertion before this makes front() and back() valid,
                        // and the cast is needed because isupper is undefined for negative values,
                        // which a byte beyond ASCII can have as a plain char.
                        EXPECT_FALSE(std::isupper(static_cast<unsigned char>(message.front()))) << message;
                        EXPECT_NE(message.back(), '.') << message;
                    }
                }
}

// A text set against itself must pass whatever it holds: stray markers, several access keys,
// blanks at its ends, or nothing. A finding here would mean that a check judges one text alone
// instead of the difference between two.
TEST(MessageChecksAgreementTest, AnUnchangedTextHasNoFindings)
{
    for (const std::vector<CheckCase>* table : kAllTables)
        for (const CheckCase& c : *table)
            for (TFileKind kind : {fkNone, fkLng, fkIsl, fkAny})
                for (const std::string& text : {c.reference, c.translation}) {
                    EXPECT_EQ(CheckMessage(kind, text, text), 0) << text;
                    EXPECT_TRUE(DescribeMessageFindings(kind, text, text).empty()) << text;
                }
}

// Texts are searched for tokens many bytes at a time: a token is found at
// every place of texts of every length, and a second one after it too.
TEST(MessageChecksAgreementTest, FindsTokensAtEveryPlace)
{
    // Up to length 40 a token gets to stand at the start, at the end and across the border of 8-,
    // 16- and 32-byte blocks. The bound at + 2 <= length keeps both its bytes inside: length 5
    // with at 3 gives "xxx%1".
    for (std::size_t length = 2; length <= 40; ++length)
        for (std::size_t at = 0; at + 2 <= length; ++at) {
            std::string text(length, 'x');
            text.replace(at, 2, "%1");
            EXPECT_EQ(CheckMessage(fkIsl, text, "x"), kPlaceholders) << text;
            for (std::size_t second = at + 2; second + 2 <= length; ++second) {
                std::string two = text;
                two.replace(second, 2, "%2");
                // Both texts hold %1, so the finding here has to come from the %2 that just one of
                // them has.
                EXPECT_EQ(CheckMessage(fkIsl, two, text), kPlaceholders) << two;
                // This comparison stays silent only when both tokens were found in the longer
                // text, since the translation holds them both, in reverse order.
                EXPECT_EQ(CheckMessage(fkIsl, two, "%2%1"), kNone) << two;
            }
        }
}

// Texts are views into a file's buffer: a token cut off by the end of the
// text must not be completed by the bytes that follow it there.
TEST(MessageChecksAgreementTest, ReadsNoByteBeyondTheText)
{
    // The text is the first length bytes of the buffer. "50%d" with 3 is the text "50%", and the d
    // that would complete a conversion lies right behind it.
    const struct {
        TFileKind kind;
        std::string_view buffer;
        std::size_t length;
    } cases[] = {
        {fkLng, "50%d", 3},     {fkLng, "%.2f", 3},    {fkLng, "%ld", 2},      {fkLng, "%-5s", 3},
        {fkLng, "%*d", 2},      {fkLng, "a\\n", 2},  {fkLng, "a\n", 2},     {fkIsl, "%1", 1},
        {fkIsl, "a%n", 2},      {fkAny, "a%n", 2},     {fkIsl, "{0}", 2},      {fkAny, "{0:N2}", 5},
        {fkIsl, "[name]", 5},   {fkIsl, "[kb]", 3},
    };
    // The other checks are masked out, as a cut text may differ from "x" in more than its tokens,
    // for instance at its ends.
    constexpr CheckMask kTokens = kPlaceholders | kConstants | kLineBreaks;
    for (const auto& c : cases) {
        // A view cut with substr copies nothing, so the rest of the token really follows in
        // memory. A std::string would put a terminator there and the test would lose its point.
        const std::string_view text = c.buffer.substr(0, c.length);
        EXPECT_EQ(CheckMessage(c.kind, text, "x") & kTokens, 0) << c.buffer;
        EXPECT_EQ(MaskOf(DescribeMessageFindings(c.kind, text, "x")) & kTokens, 0) << c.buffer;
    }
    // Eight bytes end right after the ampersand. Read correctly it marks no key, which is a
    // finding against "&Next"; reading on to the O would make it one key and hide the fault.
    const std::string_view ampersand = std::string_view("Avanti &O").substr(0, 8);
    for (TFileKind kind : {fkLng, fkIsl, fkAny})
        EXPECT_EQ(CheckMessage(kind, "&Next", ampersand), kAccelerator);
}

// The names are written out here, not taken from the table under test, so a renamed check or a
// changed severity fails. The lookup is tried both ways: from id to description, and from name
// back to id.
TEST(CheckNamesTest, EveryCheckHasItsNameAndSeverity)
{
    const struct {
        CheckId id;
        const char* name;
        CheckSeverity severity;
    } expected[] = {
        {CheckId::Placeholders, "placeholders", CheckSeverity::Error},
        {CheckId::Constants, "constants", CheckSeverity::Error},
        {CheckId::LineBreaks, "line-breaks", CheckSeverity::Error},
        {CheckId::Accelerator, "accelerator", CheckSeverity::Warning},
        {CheckId::Whitespace, "whitespace", CheckSeverity::Warning},
        {CheckId::EndPunctuation, "end-punctuation", CheckSeverity::Warning},
        {CheckId::Empty, "empty", CheckSeverity::Warning},
        {CheckId::LangOptions, "lang-options", CheckSeverity::Error},
        {CheckId::Charset, "charset", CheckSeverity::Error},
        {CheckId::SourceChanged, "source-changed", CheckSeverity::Warning},
        {CheckId::FromMemory, "from-memory", CheckSeverity::Warning},
        {CheckId::MachineTranslated, "machine-translated", CheckSeverity::Warning},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(DescribeCheck(e.id).id, e.id);
        EXPECT_EQ(DescribeCheck(e.id).name, e.name);
        EXPECT_EQ(DescribeCheck(e.id).severity, e.severity) << e.name;
        EXPECT_EQ(CheckFromName(e.name), e.id);
    }
    // Names match by exact letter case, and one that is unknown or empty gives no check at all
    // instead of a default.
    EXPECT_EQ(CheckFromName("Placeholders"), std::nullopt);
    EXPECT_EQ(CheckFromName(""), std::nullopt);
    EXPECT_EQ(SeverityName(CheckSeverity::Error), "error");
    EXPECT_EQ(SeverityName(CheckSeverity::Warning), "warning");
}

// The markers a wording holds: %1..%k, each at least once.
int MarkerCount(std::string_view wording)
{
    // This is the highest marker number, not the number of markers: "%1 and %3" gives 3. It equals
    // the number of arguments needed as long as a wording has no gaps, which
    // EveryCheckHasItsWordings tests.
    int highest = 0;
    // With the sum on the left an empty wording ends the loop at once; size() - 1 would wrap
    // around to a huge number.
    for (std::size_t i = 0; i + 1 < wording.size(); ++i)
        if (wording[i] == '%' && wording[i + 1] >= '1' && wording[i + 1] <= '9')
            highest = std::max(highest, wording[i + 1] - '0');
    return highest;
}

// Every text of the tables against every other, under every kind: for each
// check of the table, its fast test fails exactly where its full test names
// something, with a wording it has and an argument for each marker.
TEST(CheckTableTest, EveryFastTestAgreesWithItsFullTest)
{
    // The set drops texts that rows share, which matters because the work grows with the square of
    // their number: 100 texts make 10,000 pairs, and 40,000 comparisons over the four kinds.
    std::set<std::string> texts;
    for (const std::vector<CheckCase>* table : kAllTables)
        for (const CheckCase& c : *table) {
            texts.insert(c.reference);
            texts.insert(c.translation);
        }
    // Counts how often each check failed. Without it a check that no pair sets off would agree
    // with itself in silence and look tested.
    std::array<int, kMessageCheckCount> failures {};
    for (const TFileKind kind : {fkNone, fkLng, fkIsl, fkAny})
        for (const std::string& reference : texts)
            for (const std::string& translation : texts) {
                const CheckMask fast = CheckMessage(kind, reference, translation);
                const std::vector<Finding> findings = DescribeMessageFindings(kind, reference, translation);
                // The ids from 0 up to kMessageCheckCount are taken to be the checks of text
                // pairs, and they index the array too. A new id in CheckId must keep that range
                // unbroken.
                for (int id = 0; id < kMessageCheckCount; ++id) {
                    const CheckId check = static_cast<CheckId>(id);
                    const auto found = std::find_if(findings.begin(), findings.end(),
                                                    [check](const Finding& f) { return f.check == check; });
                    const bool fails = (fast & CheckBit(check)) != 0;
                    // An assertion, not an expectation, because found is dereferenced below once
                    // the fast test fails: the two have to agree before that.
                    ASSERT_EQ(fails, found != findings.end())
                        << DescribeCheck(check).name << ", kind " << int(kind) << " '" << reference << "' / '"
                        << translation << "'";
                    failures[static_cast<std::size_t>(id)] += fails;
                    if (!fails)
                        continue;
                    ASSERT_FALSE(found->clauses.empty());
                    for (const FindingClause& clause : found->clauses) {
                        // The bound is asserted first, as the next comparison uses the same number
                        // as an index into the wordings.
                        ASSERT_LT(clause.wording, DescribeCheck(check).wordings.size());
                        // A wording with markers up to %2 needs exactly two arguments: with fewer
                        // a marker would stay in the sentence, with more a part of the finding
                        // would be lost.
                        EXPECT_EQ(static_cast<int>(clause.arguments.size()),
                                  MarkerCount(DescribeCheck(check).wordings[clause.wording]))
                            << DescribeCheck(check).wordings[clause.wording];
                    }
                }
            }
    for (int id = 0; id < kMessageCheckCount; ++id)
        EXPECT_GT(failures[static_cast<std::size_t>(id)], 0) << DescribeCheck(static_cast<CheckId>(id)).name;
}

// The window translates each wording: every check has wordings, each with
// markers %1..%k and no gap, and no two wordings of one check are the same.
TEST(CheckTableTest, EveryCheckHasItsWordings)
{
    // Runs to kCheckCount, not to kMessageCheckCount, so that wordings of checks outside the text
    // pairs are tested too.
    for (int id = 0; id < kCheckCount; ++id) {
        const CheckDescription& check = DescribeCheck(static_cast<CheckId>(id));
        ASSERT_FALSE(check.wordings.empty()) << check.name;
        std::set<std::string_view> seen;
        for (const char* wording : check.wordings) {
            EXPECT_TRUE(seen.insert(wording).second) << wording;
            // A gap shows because the count is the highest number: for "%1 and %3" the loop runs
            // to 3 and the search for %2 fails.
            for (int marker = 1; marker <= MarkerCount(wording); ++marker) {
                // Appended, not "%" + number: GCC 12 at -O3 warns falsely on that form.
                std::string shown(1, '%');
                shown += std::to_string(marker);
                EXPECT_NE(std::string_view(wording).find(shown), std::string_view::npos) << wording;
            }
        }
    }
}

TEST(FindingTextTest, ArgumentsFillTheirMarkersInOnePass)
{
    // The arguments look like markers themselves. Filled one after the other, "%1 where the
    // reference has %2" would first get "%2$s" and then have the %2 in it replaced, giving
    // "%1$d$s". One pass leaves inserted text alone.
    const std::vector<std::string> two = {"%2$s", "%1$d"};
    EXPECT_EQ(FillWording("%1 where the reference has %2", two), "%2$s where the reference has %1$d");
    EXPECT_EQ(FillWording("%2 before %1", two), "%1$d before %2$s");
    // A marker without an argument, here %3 with two arguments given, stays as it is, and so does
    // a lone percent sign.
    EXPECT_EQ(FillWording("%1 and %3, 100%", two), "%2$s and %3, 100%");
    EXPECT_EQ(FillWording("no markers", {}), "no markers");
}

// The English words of findings the tables above do not reach: printf
// spellings that look like markers, the file checks, the source change.
TEST(FindingTextTest, FindingsReadInEnglishAsTheyAlwaysHave)
{
    // Both positions change their type, which makes one finding with two clauses. Their arguments
    // begin with %1 and %2 and must come through the filling and the joining of the clauses
    // unchanged.
    const std::vector<Finding> swapped = DescribeMessageFindings(fkLng, "%1$s of %2$d", "%1$d di %2$s");
    ASSERT_EQ(swapped.size(), 1u);
    EXPECT_EQ(FindingText(swapped[0]), "%1$d where the reference has %1$s, %2$s where the reference has %2$d");

    // The counts go from 2 to 3 for [kb] and from 1 to 2 for [mb]. One is worded as "once", the
    // others as a number of times.
    const std::vector<Finding> counted = DescribeMessageFindings(fkIsl, "[kb] [kb] [mb]", "[kb] [kb] [kb] [mb] [mb]");
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(FindingText(counted[0]), "the reference has [kb] 2 times and the translation 3 times, "
                                       "the reference has [mb] once and the translation 2 times");

    // Each row breaks a single rule, so exactly one finding is expected. A missing value, nullopt,
    // is worded differently from one that is present but unusable, such as "cp1251" or "0".
    const struct {
        std::optional<std::string_view> id;
        std::optional<std::string_view> codePage;
        bool converts;
        const char* sentence;
    } langOptions[] = {
        {"0410x", "1252", true, "LanguageID \"0410x\" is not $ and hexadecimal digits, or 0"},
        {"$0419", std::nullopt, true, "LanguageCodePage is missing in a file of characters beyond ASCII"},
        {"$0419", "cp1251", true, "LanguageCodePage \"cp1251\" is no number"},
        {"$0419", "0", true, "LanguageCodePage is 0 in a file of characters beyond ASCII"},
        {"$0419", "1252", false, "the texts do not convert into code page 1252"},
    };
    for (const auto& c : langOptions) {
        // The lambda captures this copy by value and answers for the conversion, ignoring the code
        // page number it is given, so the row alone decides whether the texts convert.
        const bool converts = c.converts;
        const std::vector<Finding> findings =
            CheckLangOptions({c.id, c.codePage, true, [converts](int) { return converts; }});
        ASSERT_EQ(findings.size(), 1u) << c.sentence;
        EXPECT_EQ(FindingText(findings[0]), c.sentence);
    }
    // The two calls differ in the charset name and the last flag, and give the opposite
    // mismatches: UTF-8 declared over other texts, and another charset declared over UTF-8 texts.
    EXPECT_EQ(FindingText(CheckCharset({"utf-8", true, true, false})[0]),
              "the Charset header says utf-8 but the texts are not UTF-8");
    EXPECT_EQ(FindingText(CheckCharset({"iso-8859-1", true, true, true})[0]),
              "the Charset header says iso-8859-1 but the texts are UTF-8");
    // The old text holds a %1 of its own, which must appear in the sentence as text and not be
    // taken for a marker to fill.
    EXPECT_EQ(FindingText(SourceChangeFinding("Old %1 text")), "the reference text changed; it was \"Old %1 text\"");
}

// A translator gets each wording, the list's included, and its words are
// filled with the same arguments.
TEST(FindingTextTest, ATranslatorWordsEveryClauseAndTheList)
{
    const std::vector<Finding> findings = DescribeMessageFindings(fkIsl, "%1 of %2", "%1 di %3");
    ASSERT_EQ(findings.size(), 1u);
    std::vector<std::string> asked;
    // The callback gets the English wording with its markers still unfilled and returns a
    // translated one with the same markers. A wording it does not know comes back as "?", which
    // would show in the final text.
    const std::string text = FindingText(findings[0], [&asked](const char* wording) {
        asked.emplace_back(wording);
        const std::string_view english = wording;
        if (english == "%1 is missing")
            return std::string("manca %1");
        if (english == "%1 is added")
            return std::string("%1 \xC3\xA8 in pi\xC3\xB9");
        if (english == "%1, %2")
            return std::string("%1; %2");
        return std::string("?");
    });
    // "manca %1" is filled with the argument %2, the second clause with %3, and "%1; %2" then
    // joins the two results. The %2 and %3 now inside them must not be filled again.
    EXPECT_EQ(text, "manca %2; %3 \xC3\xA8 in pi\xC3\xB9");
    // The order is part of the test: first the wording of each clause, then the one that joins
    // them, with no request made twice.
    EXPECT_EQ(asked, (std::vector<std::string> {"%1 is missing", "%1 is added", "%1, %2"}));
}

}  // namespace
}  // namespace glossator
