/*
 * Checks words against a Hunspell dictionary, to which the constructor adds technical terms and
 * the user's own words. Misspelt cuts a text with CheckableWords, passes over words in another
 * script and asks AcceptedWord, which tries the word as it stands, then without an elided article,
 * then as a compound. Dictionary lookups go through Known, which caches the verdicts. Words are
 * UTF-8 here and are converted only on the way into and out of Hunspell. The mutex checking_
 * guards Hunspell and the cache once the object is built: Known, Accepted and AcceptedCompound
 * rely on their caller holding it.
 */
#include "spelling/speller.h"

#include <hunspell.hxx>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "language/icu_text.h"
#include "language/language_tag.h"
#include "platform/atomic_file_writer.h"
#include "platform/text_lines.h"
#include "platform/file_system.h"
#include "platform/platform_error.h"
#include "spelling/technical_words.h"

namespace glossator {

namespace {

// An empty name counts as UTF-8 too; the constructor then leaves encoding_ empty, which means that
// words pass unconverted.
bool IsUtf8Name(std::string encoding)
{
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return encoding.empty() || encoding == "utf-8" || encoding == "utf8";
}

// A failed conversion, a result too long for the buffer included, gives an empty string. Known
// takes that as a word the dictionary does not have.
std::string Converted(std::string_view text, const char* to, const char* from)
{
    std::string converted(text.size() * 4 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_convert(to, from, converted.data(), static_cast<int32_t>(converted.size()),
                                        text.data(), static_cast<int32_t>(text.size()), &status);
    converted.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return converted;
}

// The scripts ICU lists for the dictionary's name taken as a locale. If ICU cannot tell, the list
// is empty and InDictionaryScript lets words of any script through.
std::vector<int> ScriptsOf(const std::string& dictionaryName)
{
    std::array<UScriptCode, 8> codes{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t count = uscript_getCode(dictionaryName.c_str(), codes.data(), static_cast<int32_t>(codes.size()), &status);
    std::vector<int> scripts;
    if (U_SUCCESS(status))
        for (int32_t i = 0; i < count; ++i)
            scripts.push_back(codes[static_cast<std::size_t>(i)]);
    return scripts;
}

// One word a line, with LF or CR LF; empty lines are left out. A missing file is an empty list,
// but one that exists and cannot be read throws: if it passed as empty, AddToDictionary would
// write the file anew without the earlier words.
std::vector<std::string> ReadWords(const std::string& path)
{
    std::vector<std::string> words;
    if (path.empty() || !PathExists(path))
        return words;
    const std::string bytes = ReadFileContent(path);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string word = bytes.substr(start, end - start);
        if (!word.empty() && word.back() == '\r')
            word.pop_back();
        if (!word.empty())
            words.push_back(std::move(word));
        start = end + 1;
    }
    return words;
}

// Where the word after an elided article begins ("nell'" of nell'installazione), or 0.
std::size_t AfterElision(std::string_view word) noexcept
{
    // The last apostrophe of either kind counts. In "nell'installazione" it is at 4, so the word
    // begins at 5; the curly one takes three bytes. An apostrophe at the very end gives 0, as
    // nothing follows it.
    const std::size_t straight = word.rfind('\'');
    const std::size_t curly = word.rfind("\xE2\x80\x99");  // ’
    if (straight != std::string_view::npos && (curly == std::string_view::npos || straight > curly))
        return straight + 1 < word.size() ? straight + 1 : 0;
    if (curly != std::string_view::npos)
        return curly + 3 < word.size() ? curly + 3 : 0;
    return 0;
}

// Compares whole codes, so it needs the bare language: "de" matches, "de_DE" would not.
Speller::Compounding CompoundingOf(std::string_view language)
{
    for (const std::string_view germanic : {"de", "nl", "sv", "da", "nb", "nn", "no", "is", "fo", "af", "lb", "fy"})
        if (language == germanic)
            return Speller::Compounding::Words;
    if (language == "ru" || language == "uk" || language == "be")
        return Speller::Compounding::Negation;
    return Speller::Compounding::None;
}

}  // namespace

Speller::Speller(SpellingDictionary dictionary, std::string personalWordsPath)
    : dictionary_(std::move(dictionary)), personalWordsPath_(std::move(personalWordsPath))
{
    // Both files are checked before Hunspell is built, so that a missing one is reported by its
    // path.
    std::error_code error;
    if (!std::filesystem::is_regular_file(dictionary_.affixPath, error))
        throw FileOpenError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot open file %1"), {dictionary_.affixPath}});
    if (!std::filesystem::is_regular_file(dictionary_.wordsPath, error))
        throw FileOpenError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot open file %1"), {dictionary_.wordsPath}});
    hunspell_ = std::make_unique<Hunspell>(dictionary_.affixPath.c_str(), dictionary_.wordsPath.c_str());
    // Has to come before the first ToDictionary below, which reads encoding_ to decide whether to
    // convert.
    if (const std::string& encoding = hunspell_->get_dict_encoding(); !IsUtf8Name(encoding))
        encoding_ = encoding;
    scripts_ = ScriptsOf(dictionary_.name);
    compounding_ = CompoundingOf(PrimaryLanguage(dictionary_.name));
    for (const TechnicalWord& technical : TechnicalWordsFor(PrimaryLanguage(dictionary_.name))) {
        const std::string word = ToDictionary(technical.word);
        // With a model, the word takes over the model's affixes, so its inflected forms are known
        // as well. A nonzero result means that this did not work, and the word is then added in
        // its bare form only.
        if (technical.model.empty() || hunspell_->add_with_affix(word, ToDictionary(technical.model)) != 0)
            hunspell_->add(word);
    }
    for (const std::string& word : ReadWords(personalWordsPath_))
        hunspell_->add(ToDictionary(word));
}

Speller::~Speller() = default;

std::string Speller::ToDictionary(std::string_view word) const
{
    return encoding_.empty() ? std::string(word) : Converted(word, encoding_.c_str(), "UTF-8");
}

std::string Speller::FromDictionary(std::string_view word) const
{
    return encoding_.empty() ? std::string(word) : Converted(word, "UTF-8", encoding_.c_str());
}

// The cache holds the dictionary's own verdict, keyed by the UTF-8 word. Words accepted because of
// a reference text must not get in, since they hold for that text alone. The caller holds
// checking_.
bool Speller::Known(const std::string& word) const
{
    if (const auto held = verdicts_.find(word); held != verdicts_.end())
        return held->second;
    // Bounded: a huge file of words never seen again does not keep them all.
    constexpr std::size_t kMostVerdicts = 1 << 18;
    if (verdicts_.size() >= kMostVerdicts)
        verdicts_.clear();
    const std::string written = ToDictionary(word);
    const bool known = !written.empty() && hunspell_->spell(written);
    verdicts_.emplace(word, known);
    return known;
}

// The first character with a script of its own decides; common and inherited ones, and bytes that
// do not decode, are passed over. A word without such a character gives false, so Misspelt does
// not report it.
bool Speller::InDictionaryScript(std::string_view word) const
{
    if (scripts_.empty())
        return true;
    std::size_t i = 0;
    while (i < word.size()) {
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(word.data()), i, word.size(), c);
        // Set anew for each character, because ICU functions do nothing when handed a status that
        // already holds a failure.
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &status);
        if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
            continue;
        return std::find(scripts_.begin(), scripts_.end(), script) != scripts_.end();
    }
    return false;
}

// The reference words must already be in folded case, as Misspelt prepares them, since only the
// word is folded here.
bool Speller::Accepted(const std::string& word, const std::vector<std::string>& referenceWords) const
{
    return Known(word) || (!referenceWords.empty() && std::find(referenceWords.begin(), referenceWords.end(),
                                                                FoldedCase(word)) != referenceWords.end());
}

// Two accepted words written as one, as the Germanic languages make nouns;
// a linking "s" may stand between ("Deinstallations|informationen"). The
// second part is tried as written and with a capital, since a German noun
// keeps one only at the start. Russian, Ukrainian and Belarusian join only
// their negation "не" to the word it denies ("не|поддерживаемый"): any other
// split of theirs, as of the Romance languages, hides more slips ("про|гамма",
// "Creai|zone") than it forgives.
bool Speller::AcceptedCompound(std::string_view word, const std::vector<std::string>& referenceWords) const
{
    // Counted in UTF-16 units: a word of fewer than six is not split at all, and one of seven is
    // tried at 2 and 3.
    constexpr std::size_t kShortestHead = 2;
    constexpr std::size_t kShortestTail = 4;
    if (compounding_ == Compounding::None)
        return false;
    const std::u16string units = Utf16Of(word);
    for (std::size_t split = kShortestHead; split + kShortestTail <= units.size(); ++split) {
        // A split here would cut a surrogate pair in two.
        if (U16_IS_TRAIL(units[split]))
            continue;
        const std::u16string_view head(units.data(), split);
        if (compounding_ == Compounding::Negation && FoldedCase(Utf8Of(head)) != "\xD0\xBD\xD0\xB5")
            continue;
        const std::string tail = Utf8Of(std::u16string_view(units).substr(split));
        if (!Accepted(tail, referenceWords) && !Known(Capitalized(tail)))
            continue;
        // The negation was already matched above and needs no lookup. For
        // "Deinstallationsinformationen" split at 15, the head "Deinstallations" is also tried
        // without its "s", and the tail also as "Informationen". A head of two units is not
        // shortened, as one letter would be left.
        if (compounding_ == Compounding::Negation || Accepted(Utf8Of(head), referenceWords) ||
            (head.size() > kShortestHead && head.back() == u's' &&
             Accepted(Utf8Of(head.substr(0, head.size() - 1)), referenceWords)))
            return true;
    }
    return false;
}

bool Speller::AcceptedWord(std::string_view word, const std::vector<std::string>& referenceWords) const
{
    // The helpers below take no lock themselves. std::mutex is not recursive, so this must not be
    // called with checking_ already held.
    const std::lock_guard<std::mutex> lock(checking_);
    if (Accepted(std::string(word), referenceWords))
        return true;
    // The article itself is not checked, only what follows it; from here on the compound test sees
    // the shortened word too.
    if (const std::size_t after = AfterElision(word); after > 0)
        word.remove_prefix(after);
    return Accepted(std::string(word), referenceWords) || AcceptedCompound(word, referenceWords);
}

bool Speller::Correct(std::string_view word) const
{
    return AcceptedWord(word, {});
}

std::vector<CheckableWord> Speller::Misspelt(std::string_view text, TFileKind kind, std::string_view reference) const
{
    // Words that the reference also has, whatever their case, are accepted, as are compounds with
    // such a word as a part. This lets names carried over from the reference pass.
    std::vector<std::string> referenceWords;
    if (!reference.empty())
        for (const CheckableWord& word : CheckableWords(reference, kind))
            referenceWords.push_back(FoldedCase(word.word));
    std::vector<CheckableWord> misspelt;
    for (CheckableWord& word : CheckableWords(text, kind)) {
        if (!InDictionaryScript(word.word) || AcceptedWord(word.word, referenceWords))
            continue;
        // ICU leaves a final full stop out of the word, so an abbreviation that the dictionary
        // lists with its stop is looked up once more with it. AcceptedWord has released the lock
        // by now, so it is taken again.
        if (word.end < text.size() && text[word.end] == '.') {
            const std::lock_guard<std::mutex> lock(checking_);
            if (Known(word.word + '.'))
                continue;
        }
        misspelt.push_back(std::move(word));
    }
    return misspelt;
}

std::vector<std::string> Speller::Suggestions(std::string_view word, std::size_t most) const
{
    const std::lock_guard<std::mutex> lock(checking_);
    std::vector<std::string> suggestions;
    for (const std::string& suggestion : hunspell_->suggest(ToDictionary(word))) {
        // Keeps the first ones in Hunspell's order; with most at 0 the list stays empty.
        if (suggestions.size() == most)
            break;
        suggestions.push_back(FromDictionary(suggestion));
    }
    return suggestions;
}

void Speller::AddToDictionary(std::string_view word)
{
    {
        // Hunspell learns the word before the file is touched, so it counts as known in this
        // object even if keeping it fails below. The lock ends with this block, and checks need
        // not wait for the disk.
        const std::lock_guard<std::mutex> lock(checking_);
        hunspell_->add(ToDictionary(word));
        verdicts_.clear();  // compounds of it are known now too
    }
    if (personalWordsPath_.empty())
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Your own words cannot be kept: there is no home folder"), {}});
    // Read again rather than remembered, so that words added to the file since the constructor ran
    // are kept. A word already there leaves the file as it is.
    std::vector<std::string> words = ReadWords(personalWordsPath_);
    if (std::find(words.begin(), words.end(), word) != words.end())
        return;
    words.emplace_back(word);
    std::error_code ignored;  // a folder that cannot be made fails the write below, which says so
    std::filesystem::create_directories(std::filesystem::path(personalWordsPath_).parent_path(), ignored);
    std::string bytes;
    for (const std::string& each : words) {
        bytes += each;
        bytes += '\n';
    }
    AtomicFileWriter writer(personalWordsPath_);
    writer.Write(bytes);
    writer.Commit();
}

// Each dictionary name has its own list: "fi_FI" gives "/words/fi_FI.dic" under the user's data
// folder. Without such a folder the path is empty, which ReadWords takes as no words and
// AddToDictionary reports as an error.
std::string PersonalWordsPath(const SpellingDictionary& dictionary)
{
    const std::string folder = UserDataFolder();
    if (folder.empty())
        return {};
    std::string path = folder;
    path += "/words/";
    path += dictionary.name;
    path += ".dic";
    return path;
}

}  // namespace glossator
