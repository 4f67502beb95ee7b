/*
 * Turns a merged translation into a plain record for the exchange formats: languages, file names
 * and date first, then one entry per message. The reference list and the translation list run in
 * parallel, so one position names the same message in both, and also its marks, review and
 * comment. The texts are copied into strings of the record's own.
 */
#include "exchange/exchange_file.h"

#include <sys/stat.h>

#include <ctime>

#include "language/translation_language.h"
#include "translation/line_grammar.h"
#include "translation/message_checks.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

// "lang/de.lng" gives "de.lng"; a path without a slash is returned whole.
std::string FileName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file's modification time, so that exporting the same file twice gives the same bytes.
std::string RevisionDate(const std::string& path)
{
    struct stat status {};
    // Without a file to ask, as for a translation not saved yet, the current time stands in. The
    // time is broken down in UTC, which is what the fixed +0000 in the format states.
    std::time_t when = path.empty() || ::stat(path.c_str(), &status) != 0 ? std::time(nullptr) : status.st_mtime;
    std::tm utc {};
    ::gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", &utc);
    return text;
}

}  // namespace

// The position must lie within the reference list, as the access is not checked. PlanImport builds
// its lookup from this same function, so exported keys are found again on import.
std::string ExchangeKey(const TranslationState& t, int position)
{
    const TMsgList::Entry& entry = t.LST_MsgOriginale().Entries()[static_cast<std::size_t>(position)];
    return t.Sections().ShownKey(TrimBlanks(entry.key), entry.message.Section);
}

ExchangeFile ExchangeFileOf(const TranslationState& t)
{
    ExchangeFile file;
    const LanguageClues clues = CluesOf(t);
    file.sourceLanguage = ReferenceLanguageTag(clues);
    file.targetLanguage = TranslationLanguageTag(clues);
    file.referenceName = FileName(t.ReferencePath());
    file.translationName = FileName(t.CustomPath());
    file.languageName = clues.languageName;
    file.revisionDate = RevisionDate(t.CustomPath());
    file.kind = t.FileKind();

    const auto& reference = t.LST_MsgOriginale().Entries();
    const auto& custom = t.LST_MsgUtente().Entries();
    file.messages.reserve(reference.size());
    for (std::size_t i = 0; i < reference.size() && i < custom.size(); ++i) {
        const int position = static_cast<int>(i);
        ExchangeMessage message;
        message.key = ExchangeKey(t, position);
        message.source = std::string(reference[i].message.Text);
        // A new message carries the reference text in the translation list; its target stays empty
        // so that this is not passed off as a translation.
        message.isNew = custom[i].message.Status == msNew;
        if (!message.isNew)
            message.target = std::string(custom[i].message.Text);
        message.sourceChanged = (t.Marks(position) & CheckBit(CheckId::SourceChanged)) != 0;
        message.reviewed = t.ReviewOf(position).reviewed;
        if (message.sourceChanged)
            if (const auto previous = t.PreviousText(position))
                message.previous = std::string(*previous);
        message.comment = t.ReferenceComment(position);
        file.messages.push_back(std::move(message));
    }
    return file;
}

}  // namespace glossator
