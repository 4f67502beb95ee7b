/*
 * Compares a translation with its reference text by a table of checks, in a quick form and a
 * detailed one. CheckMessage scans both texts into small summaries and returns one bit per failed
 * check; DescribeMessageFindings scans them into fuller details and words each difference. Both
 * take their checks from kChecks and run the rows marked alone first, so that a hit there hides
 * the others. A change to a quick test needs the same change in its full test, or bits and
 * findings part ways. The later rows of the table carry only a description, for findings made
 * elsewhere.
 */
#include "translation/message_checks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "translation/consistency_groups.h"
#include "translation/end_punctuation.h"
#include "translation/file_checks.h"
#include "translation/text_tokens.h"
#include "platform/translate_noop.h"

namespace glossator {

namespace {

using namespace text_tokens;

// ---------------------------------------------------------------------------
// The fast comparison: a fixed-size summary per text

// printf arguments kept in the summary; texts with more are compared again
// argument by argument.
constexpr int kSummaryArguments = 16;

// Scan reports the tokens of a text through these methods. Numbered placeholders and brace markers
// are kept as presence bits, so repeating or reordering %1 changes nothing, while constants, line
// breaks and access keys are counted.
struct Summary {
    // Bit n stands for {n}, so a marker number has to stay below 64, the width of the field.
    std::uint64_t braces = 0;
    std::uint16_t numbered = 0;  // bit n: %n
    std::uint8_t accessKeys = 0;
    bool argumentsOverflow = false;
    std::uint32_t lineBreaks = 0;
    std::array<std::uint8_t, kConstantCount> constants {};
    // Slot n belongs to argument n, hence the extra element. A key of 0 means that the text has no
    // conversion for that argument.
    std::array<std::uint8_t, kSummaryArguments + 1> arguments {};  // the key per argument

    void Numbered(int number) { numbered = static_cast<std::uint16_t>(numbered | (1u << number)); }
    void Brace(int number) { braces |= std::uint64_t {1} << number; }
    void Conversion(int argument, std::uint8_t key, std::string_view)
    {
        // Argument 17 has no slot: only the flag is set, and PlaceholdersFail then turns to
        // ArgumentsDifferSlowly instead of comparing the arrays.
        if (argument > kSummaryArguments)
            argumentsOverflow = true;
        else if (arguments[argument] == 0)  // a repeated position keeps its first type
            arguments[argument] = key;
    }
    void Constant(int index)
    {
        // Stops at 255, since a wrapped byte would turn 256 occurrences into 0 and the constant
        // would look absent.
        if (constants[index] < 255)
            ++constants[index];
    }
    void LineBreak() { ++lineBreaks; }
    void AccessKey()
    {
        // Stops at 255 as well: a wrap would turn 257 access keys into 1, the one count
        // AccessKeyLost accepts from a translation.
        if (accessKeys < 255)
            ++accessKeys;
    }
};

// Sinks that look for one thing only.
struct NoTokens {
    void Numbered(int) {}
    void Brace(int) {}
    void Conversion(int, std::uint8_t, std::string_view) {}
    void Constant(int) {}
    void LineBreak() {}
    void AccessKey() {}
};
// Its Conversion hides the one in NoTokens; nothing is virtual, so the sink has to reach Scan
// under its own type, not as a NoTokens.
struct HighestArgument : NoTokens {
    int highest = 0;
    void Conversion(int argument, std::uint8_t, std::string_view)
    {
        if (argument > highest)
            highest = argument;
    }
};
struct ArgumentKeyOf : NoTokens {
    int wanted = 0;
    std::uint8_t key = 0;
    void Conversion(int argument, std::uint8_t k, std::string_view)
    {
        // The first key found for the argument stays, the same rule as in Summary and Details; all
        // three have to agree on repeated positions.
        if (argument == wanted && key == 0)
            key = k;
    }
};

// For texts with many arguments: each argument looked up in both texts.
bool ArgumentsDifferSlowly(TFileKind kind, std::string_view reference, std::string_view translation)
{
    // One sink takes both scans, so it ends with the higher of the two texts' argument numbers.
    HighestArgument highest;
    Scan(kind, reference, highest);
    Scan(kind, translation, highest);
    // Each round scans both texts again: 20 arguments cost up to 2 + 2 * 20 = 42 scans, so only
    // texts that overflow the summary should come here. An argument used in one text alone leaves
    // key 0 in the other and counts as a difference.
    for (int argument = 1; argument <= highest.highest; ++argument) {
        ArgumentKeyOf inReference, inTranslation;
        inReference.wanted = inTranslation.wanted = argument;
        Scan(kind, reference, inReference);
        Scan(kind, translation, inTranslation);
        if (inReference.key != inTranslation.key)
            return true;
    }
    return false;
}

struct BlankEnds {
    bool start = false;
    bool end = false;
};
BlankEnds BlanksDiffer(std::string_view reference, std::string_view translation) noexcept
{
    // The trailing counts must not exceed the length of their text: size() - trail would wrap, and
    // substr would throw inside a noexcept function, which ends the program.
    const std::size_t leadR = LeadingBlanks(reference);
    const std::size_t leadT = LeadingBlanks(translation);
    const std::size_t trailR = TrailingBlanks(reference, leadR);
    const std::size_t trailT = TrailingBlanks(translation, leadT);
    // The blanks themselves are compared, not just how many there are, so one kind of blank in
    // place of another is a difference too.
    return {reference.substr(0, leadR) != translation.substr(0, leadT),
            reference.substr(reference.size() - trailR) != translation.substr(translation.size() - trailT)};
}

// ---------------------------------------------------------------------------
// The detailed comparison, for what the findings name

struct Details {
    // The same tokens as in Summary, but with counts that do not stop at 255 and with each
    // conversion's spelling, which the wordings quote.
    std::uint64_t braces = 0;
    std::uint16_t numbered = 0;
    int accessKeys = 0;
    int lineBreaks = 0;
    std::array<int, kConstantCount> constants {};
    struct Argument {
        std::uint8_t key = 0;
        // Points into the scanned text, so that text has to outlive the Details; the clauses copy
        // it into strings of their own.
        std::string_view spelling;
    };
    // Indexed by argument number without a bounds check, so Scan must report no argument above
    // kMaxArgument. There is no overflow path here as there is in Summary.
    std::vector<Argument> arguments = std::vector<Argument>(kMaxArgument + 1);

    void Numbered(int number) { numbered = static_cast<std::uint16_t>(numbered | (1u << number)); }
    void Brace(int number) { braces |= std::uint64_t {1} << number; }
    void Conversion(int argument, std::uint8_t key, std::string_view spelling)
    {
        // A repeated position keeps its first key together with the spelling that came with it.
        if (arguments[argument].key == 0)
            arguments[argument] = {key, spelling};
    }
    void Constant(int index) { ++constants[index]; }
    void LineBreak() { ++lineBreaks; }
    void AccessKey() { ++accessKeys; }
};

// ---------------------------------------------------------------------------
// The two texts as the checks see them: summaries for the fast tests,
// details for the full ones.

template <class Tokens>
struct TextPair {
    // Holds views, not copies, so both texts must outlive the pair. Creating it does all the
    // scanning; the tests afterwards only read r and t, or the ends of the texts.
    TextPair(TFileKind k, EndingRules e, std::string_view ref, std::string_view tr)
        : kind(k), endings(e), reference(ref), translation(tr)
    {
        Scan(kind, reference, r);
        Scan(kind, translation, t);
    }

    TFileKind kind;
    EndingRules endings;
    std::string_view reference;
    std::string_view translation;
    Tokens r;
    Tokens t;
};
using QuickPair = TextPair<Summary>;
using DetailedPair = TextPair<Details>;

// What a full test found; empty when the check passes.
using Clauses = std::vector<FindingClause>;

// Adds a clause unless it is there already: a difference is named once.
void Say(Clauses& clauses, std::uint8_t wording, std::vector<std::string> arguments = {})
{
    // Clauses are equal when wording and arguments are, so two missing conversions that are both
    // spelled %d give one clause. The clause is moved only after the search, which still needs its
    // contents.
    FindingClause clause {wording, std::move(arguments)};
    if (std::find(clauses.begin(), clauses.end(), clause) == clauses.end())
        clauses.push_back(std::move(clause));
}

std::string Spelled(char before, int number, char after)
{
    // The parentheses matter: with braces, 1 and the character would be read as a list of two
    // characters. Spelled('%', 3, '\0') gives "%3" and Spelled('{', 3, '}') gives "{3}".
    std::string s(1, before);
    s += std::to_string(number);
    if (after != '\0')
        s += after;
    return s;
}

// ---------------------------------------------------------------------------
// The checks, each a fast test on the summaries and a full test that says
// what differs. Their wordings are listed beside them, in the order their
// enumerations give.

// placeholders: %1..%9, printf conversions by argument, {n} markers.
enum PlaceholderWording : std::uint8_t { kPlaceholderMissing, kPlaceholderAdded, kPlaceholderReplaced };
constexpr const char* kPlaceholderWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 is missing"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 is added"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 where the reference has %2"),
};

bool PlaceholdersFail(const QuickPair& p)
{
    // If either text overflows, the arrays lack some arguments and could compare equal although
    // the texts differ, so both texts are looked up argument by argument.
    const bool argumentsDiffer = p.r.argumentsOverflow || p.t.argumentsOverflow
                                     ? ArgumentsDifferSlowly(p.kind, p.reference, p.translation)
                                     : p.r.arguments != p.t.arguments;
    // Bit sets are compared, so "%2 of %1" passes against "%1 of %2", and so does a text that uses
    // %1 twice where the reference has it once.
    return argumentsDiffer || p.r.numbered != p.t.numbered || p.r.braces != p.t.braces;
}

Clauses PlaceholdersFound(const DetailedPair& p)
{
    Clauses clauses;
    for (int number = 1; number <= 9; ++number) {
        const bool inR = (p.r.numbered >> number) & 1u;
        const bool inT = (p.t.numbered >> number) & 1u;
        if (inR != inT)
            Say(clauses, inR ? kPlaceholderMissing : kPlaceholderAdded, {Spelled('%', number, '\0')});
    }
    for (int argument = 1; argument <= kMaxArgument; ++argument) {
        const Details::Argument& a = p.r.arguments[argument];
        const Details::Argument& b = p.t.arguments[argument];
        // Equal keys cover both an argument that neither text uses, 0 and 0, and one of the same
        // type in each, even when the spellings differ.
        if (a.key == b.key)
            continue;
        // Exactly one side is 0 in the first two cases. In the last, the translation's spelling
        // goes first, as the wording asks: a reference with %d and a translation with %s give "%s
        // where the reference has %d".
        if (b.key == 0)
            Say(clauses, kPlaceholderMissing, {std::string(a.spelling)});
        else if (a.key == 0)
            Say(clauses, kPlaceholderAdded, {std::string(b.spelling)});
        else
            Say(clauses, kPlaceholderReplaced, {std::string(b.spelling), std::string(a.spelling)});
    }
    // Starts at 0, unlike the %1 to %9 loop, because {0} is a marker too.
    for (int number = 0; number <= kMaxBraceMarker; ++number) {
        const bool inR = (p.r.braces >> number) & 1u;
        const bool inT = (p.t.braces >> number) & 1u;
        if (inR != inT)
            Say(clauses, inR ? kPlaceholderMissing : kPlaceholderAdded, {Spelled('{', number, '}')});
    }
    return clauses;
}

// constants: Inno's [name], [name/ver], [kb], [mb], [gb], each counted.
enum ConstantWording : std::uint8_t {
    kConstantMissing,
    kConstantAdded,
    kConstantCountsDiffer,
    kConstantOnceInReference,
    kConstantOnceInTranslation,
};
constexpr const char* kConstantWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 is missing"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 is added"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference has %1 %2 times and the translation %3 times"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference has %1 once and the translation %2 times"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference has %1 %2 times and the translation once"),
};

// Compares counts, not mere presence: a constant used twice in the reference and once in the
// translation fails.
bool ConstantsFail(const QuickPair& p) { return p.r.constants != p.t.constants; }

Clauses ConstantsFound(const DetailedPair& p)
{
    Clauses clauses;
    for (int k = 0; k < kConstantCount; ++k) {
        const int inR = p.r.constants[k];
        const int inT = p.t.constants[k];
        const std::string constant(kConstants[k]);
        if (inR == inT)
            continue;
        // The tests for 0 come before those for 1, so 1 against 0 is "missing" and not "once".
        // With equal counts already skipped, 1 against 3 says "once and the translation 3 times",
        // 3 against 1 the reverse, and 2 against 3 names both numbers.
        if (inT == 0)
            Say(clauses, kConstantMissing, {constant});
        else if (inR == 0)
            Say(clauses, kConstantAdded, {constant});
        else if (inR == 1)
            Say(clauses, kConstantOnceInReference, {constant, std::to_string(inT)});
        else if (inT == 1)
            Say(clauses, kConstantOnceInTranslation, {constant, std::to_string(inR)});
        else
            Say(clauses, kConstantCountsDiffer, {constant, std::to_string(inR), std::to_string(inT)});
    }
    return clauses;
}

// line-breaks: fewer breaks written in the text; more are the translator's
// choice, to fit a longer text in its dialog.
enum LineBreakWording : std::uint8_t { kOneBreak, kBreaks, kOneBreakEitherWay, kBreaksEitherWay };
constexpr const char* kLineBreakWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference has %1 line break (%2) and the translation %3"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference has %1 line breaks (%2) and the translation %3"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference has %1 line break (%2 or %3) and the translation %4"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference has %1 line breaks (%2 or %3) and the translation %4"),
};

// Written for either kind of token set, so the quick and the full test share one condition and
// cannot drift apart. AccessKeyLost, WhitespaceFails, EndPunctuationFails and EmptyFails are built
// the same way.
template <class Tokens>
bool BreaksLost(const TextPair<Tokens>& p) noexcept
{
    return p.t.lineBreaks < p.r.lineBreaks;
}

Clauses LineBreaksFound(const DetailedPair& p)
{
    Clauses clauses;
    if (!BreaksLost(p))
        return clauses;
    const bool one = p.r.lineBreaks == 1;
    const std::string inR = std::to_string(p.r.lineBreaks);
    const std::string inT = std::to_string(p.t.lineBreaks);
    // The wordings differ in their number of arguments: .isl and .lng texts name one spelling of
    // the break, other kinds name both. The argument lists have to follow the %1, %2 numbering of
    // the wording chosen.
    if (p.kind == fkIsl || p.kind == fkLng)
        Say(clauses, one ? kOneBreak : kBreaks, {inR, p.kind == fkIsl ? "%n" : "\\n", inT});
    else
        Say(clauses, one ? kOneBreakEitherWay : kBreaksEitherWay, {inR, "\\n", "%n", inT});
    return clauses;
}

// accelerator: the reference marks one access key, the translation none or several.
enum AcceleratorWording : std::uint8_t { kNoAccessKey, kAccessKeys };
constexpr const char* kAcceleratorWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "no access key (&) where the reference has 1"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 access keys (&) where the reference has 1"),
};

template <class Tokens>
bool AccessKeyLost(const TextPair<Tokens>& p) noexcept
{
    // A reference with no access key, or with two, asks for nothing, whatever the translation
    // holds.
    return p.r.accessKeys == 1 && p.t.accessKeys != 1;
}

Clauses AcceleratorFound(const DetailedPair& p)
{
    Clauses clauses;
    if (!AccessKeyLost(p))
        return clauses;
    if (p.t.accessKeys == 0)
        Say(clauses, kNoAccessKey);
    else
        Say(clauses, kAccessKeys, {std::to_string(p.t.accessKeys)});
    return clauses;
}

// whitespace: the blanks at either end.
enum WhitespaceWording : std::uint8_t { kBothEnds, kStart, kEnd };
constexpr const char* kWhitespaceWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "blanks at the start and at the end differ"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "blanks at the start differ"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "blanks at the end differ"),
};

// Around a text the reference leaves to the translator (a credit line) the
// blanks are the translator's too.
template <class Tokens>
bool WhitespaceFails(const TextPair<Tokens>& p) noexcept
{
    if (IsBlank(p.reference))
        return false;
    const BlankEnds blanks = BlanksDiffer(p.reference, p.translation);
    return blanks.start || blanks.end;
}

Clauses WhitespaceFound(const DetailedPair& p)
{
    Clauses clauses;
    const BlankEnds blanks = BlanksDiffer(p.reference, p.translation);
    // WhitespaceFails is true only if at least one end differs, so the last choice, kEnd, is
    // reached only when the end really does.
    if (WhitespaceFails(p))
        Say(clauses, blanks.start && blanks.end ? kBothEnds : blanks.start ? kStart : kEnd);
    return clauses;
}

// end-punctuation: . : ? ! ... and their full-width and other scripts' twins.
enum EndPunctuationWording : std::uint8_t { kMarkAdded, kMarkMissing, kMarkReplaced };
constexpr const char* kEndPunctuationWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the translation ends with '%1' where the reference has no end punctuation"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the translation has no end punctuation where the reference ends with '%1'"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference ends with '%1' and the translation with '%2'"),
};

// A reference without text (a note to translators) asks for no ending.
template <class Tokens>
bool EndPunctuationFails(const TextPair<Tokens>& p) noexcept
{
    // The translation is not tested for blanks here: an empty one may fail this test as well, but
    // the Empty row runs first and hides it.
    return !IsBlank(p.reference) && EndsDiffer(EndOf(p.reference), EndOf(p.translation), p.endings);
}

Clauses EndPunctuationFound(const DetailedPair& p)
{
    Clauses clauses;
    if (!EndPunctuationFails(p))
        return clauses;
    // EndsDiffer has already judged the two endings by the pair's rules; the marks read here only
    // choose the wording and fill in the names.
    const EndMark markR = EndOf(p.reference).mark;
    const EndMark markT = EndOf(p.translation).mark;
    const std::string nameR(EndMarkName(markR));
    const std::string nameT(EndMarkName(markT));
    if (markR == kNoMark)
        Say(clauses, kMarkAdded, {nameT});
    else if (markT == kNoMark)
        Say(clauses, kMarkMissing, {nameR});
    else
        Say(clauses, kMarkReplaced, {nameR, nameT});
    return clauses;
}

// empty: a text of blanks counts as empty.
constexpr const char* kEmptyWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the translation is empty"),
};

template <class Tokens>
bool EmptyFails(const TextPair<Tokens>& p) noexcept
{
    // Two blank texts pass, so a reference without text does not demand a translation.
    return IsBlank(p.translation) && !IsBlank(p.reference);
}

Clauses EmptyFound(const DetailedPair& p)
{
    Clauses clauses;
    if (EmptyFails(p))
        Say(clauses, 0);
    return clauses;
}

// spelling: the words the translation's dictionary does not know, quoted and listed.
constexpr const char* kSpellingWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 is not in the dictionary"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "%1 are not in the dictionary"),
};

// glossary: a term of the reference with the translations decided for it, or kept as it is.
constexpr const char* kGlossaryWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the glossary translates %1 as %2"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the glossary translates %1 as one of %2"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the glossary keeps %1 untranslated"),
};

// source-changed: what the reference said before.
constexpr const char* kSourceChangedWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the reference text changed; it was \"%1\""),
};

// from-memory, machine-translated: texts filled in for the translator to review.
constexpr const char* kFromMemoryWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the text came from the translation memory and is not reviewed yet"),
};
constexpr const char* kMachineTranslatedWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the text is a machine translation and is not reviewed yet"),
};

// ---------------------------------------------------------------------------
// The table

struct CheckDescriptor {
    // The wordings in here are indexed by the wording number of a clause, so reordering a list
    // without its enumeration would attach the wrong sentence to a finding.
    CheckDescription description;
    // The checks of a message against its reference text, the first
    // kMessageCheckCount rows, only: the fast
    // test on the summaries, run for every message, and the full test that
    // names what differs. They agree.
    bool (*fails)(const QuickPair&) = nullptr;
    // DescribeMessageFindings calls this without a null test, so each of the first
    // kMessageCheckCount rows must have it set.
    Clauses (*found)(const DetailedPair&) = nullptr;
    // When it fails, its finding is the only one: every other would repeat it.
    bool alone = false;
};

// A row's position is its CheckId as a number, and DescribeCheck indexes by it, so a new check
// goes to the same place here as in the enumeration. Rows without functions leave both pointers
// null and alone false. Empty alone is marked alone: for the reference "Delete %1?" an empty
// translation also lacks the placeholder and the question mark, yet only the empty text is
// reported.
constexpr CheckDescriptor kChecks[kCheckCount] = {
    {{CheckId::Placeholders, "placeholders", CheckSeverity::Error, kPlaceholderWordings},
     PlaceholdersFail, PlaceholdersFound},
    {{CheckId::Constants, "constants", CheckSeverity::Error, kConstantWordings}, ConstantsFail, ConstantsFound},
    {{CheckId::LineBreaks, "line-breaks", CheckSeverity::Error, kLineBreakWordings},
     BreaksLost<Summary>, LineBreaksFound},
    {{CheckId::Accelerator, "accelerator", CheckSeverity::Warning, kAcceleratorWordings},
     AccessKeyLost<Summary>, AcceleratorFound},
    {{CheckId::Whitespace, "whitespace", CheckSeverity::Warning, kWhitespaceWordings},
     WhitespaceFails<Summary>, WhitespaceFound},
    {{CheckId::EndPunctuation, "end-punctuation", CheckSeverity::Warning, kEndPunctuationWordings},
     EndPunctuationFails<Summary>, EndPunctuationFound},
    {{CheckId::Empty, "empty", CheckSeverity::Warning, kEmptyWordings}, EmptyFails<Summary>, EmptyFound, true},
    {{CheckId::Inconsistent, "inconsistent", CheckSeverity::Warning, kInconsistentWordings}},
    {{CheckId::Spelling, "spelling", CheckSeverity::Warning, kSpellingWordings}},
    {{CheckId::Glossary, "glossary", CheckSeverity::Warning, kGlossaryWordings}},
    {{CheckId::LangOptions, "lang-options", CheckSeverity::Error, kLangOptionsWordings}},
    {{CheckId::Charset, "charset", CheckSeverity::Error, kCharsetWordings}},
    {{CheckId::SourceChanged, "source-changed", CheckSeverity::Warning, kSourceChangedWordings}},
    {{CheckId::FromMemory, "from-memory", CheckSeverity::Warning, kFromMemoryWordings}},
    {{CheckId::MachineTranslated, "machine-translated", CheckSeverity::Warning, kMachineTranslatedWordings}},
};

constexpr bool TableInIdOrder()
{
    // Runs at compile time, so a misplaced row or one without wordings stops the build instead of
    // mislabelling findings.
    for (int i = 0; i < kCheckCount; ++i)
        if (static_cast<int>(kChecks[i].description.id) != i || kChecks[i].description.wordings.empty())
            return false;
    return true;
}
static_assert(TableInIdOrder(), "one row per CheckId, in its order, each with its wordings");

// The fast tests of the rows that are alone or not, unrolled so that each
// call goes straight to its function.
template <bool Alone, std::size_t... I>
CheckMask FastTests(const QuickPair& p, std::index_sequence<I...>)
{
    // Collects one bit per failed check. The fold runs the rows in table order, but the result
    // does not depend on that order, as each row sets only its own bit.
    CheckMask mask = 0;
    const auto run = [&](const CheckDescriptor& check) {
        if (check.fails != nullptr && check.alone == Alone && check.fails(p))
            mask = static_cast<CheckMask>(mask | CheckBit(check.description.id));
    };
    (run(kChecks[I]), ...);
    return mask;
}

}  // namespace

// The reference points into a constant table and stays valid for the whole run. The id is not
// range-checked.
const CheckDescription& DescribeCheck(CheckId id) noexcept { return kChecks[static_cast<int>(id)].description; }

// The match is exact, with case and hyphens: "line-breaks" finds its check, "Line-Breaks" gives no
// value.
std::optional<CheckId> CheckFromName(std::string_view name) noexcept
{
    for (const CheckDescriptor& check : kChecks)
        if (check.description.name == name)
            return check.description.id;
    return std::nullopt;
}

std::string_view SeverityName(CheckSeverity severity) noexcept
{
    return severity == CheckSeverity::Error ? "error" : "warning";
}

// Builds a finding of a single clause. The wording is an index into that check's own list, and the
// arguments fill %1, %2 and so on in order.
Finding MakeFinding(CheckId check, std::uint8_t wording, std::vector<std::string> arguments)
{
    return Finding {check, {FindingClause {wording, std::move(arguments)}}};
}

Finding SourceChangeFinding(std::string_view previousText)
{
    // The text is copied, so the finding does not depend on how long the caller keeps the previous
    // one.
    return MakeFinding(CheckId::SourceChanged, 0, {std::string(previousText)});
}

// Must not write shared state: MergeChecks may call it from its own thread and from the merge's at
// the same time.
CheckMask CheckMessage(TFileKind kind, std::string_view reference, std::string_view translation, EndingRules endings)
{
    // Identical texts have no difference to report, which spares them both scans. A message left
    // as a copy of its reference therefore passes.
    if (reference == translation)
        return 0;
    const QuickPair pair(kind, endings, reference, translation);
    constexpr auto kRows = std::make_index_sequence<kMessageCheckCount>();
    // A nonzero mask here is returned as it is, and the other tests are not run at all.
    if (const CheckMask alone = FastTests<true>(pair, kRows))
        return alone;
    return FastTests<false>(pair, kRows);
}

std::vector<Finding> DescribeMessageFindings(TFileKind kind, std::string_view reference, std::string_view translation,
                                             EndingRules endings)
{
    std::vector<Finding> findings;
    if (reference == translation)
        return findings;
    const DetailedPair pair(kind, endings, reference, translation);
    // The same two passes as in CheckMessage, which keeps the findings in step with its mask:
    // alone rows first, then the rest in table order.
    for (const bool alone : {true, false}) {
        for (int i = 0; i < kMessageCheckCount; ++i)
            if (kChecks[i].alone == alone)
                if (Clauses clauses = kChecks[i].found(pair); !clauses.empty())
                    findings.push_back({kChecks[i].description.id, std::move(clauses)});
        // Without this stop, an empty translation would also list its missing placeholders and
        // line breaks.
        if (alone && !findings.empty())
            break;
    }
    return findings;
}

}  // namespace glossator
