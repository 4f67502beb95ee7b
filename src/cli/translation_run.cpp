/*
 * Hands a command's work each translation it is to handle, already merged with the reference. A
 * single file gets a fresh state, and its errors reach the caller. A folder shares one state and
 * one session: the reference and the previous reference are opened once, then each translation is
 * opened over them in turn, so whatever one leaves behind must be reset before the next.
 */
#include "cli/translation_run.h"

#include <exception>
#include <new>

#include "cli/merged_translation.h"
#include "translation/language_folder.h"
#include "translation/translation_session.h"

namespace glossator::cli {

namespace {

bool RunOverFolder(const CliOptions& options, std::ostream& err,
                   const std::function<void(const Translation&, TranslationState&)>& work)
{
    // With no names the reference is still opened below, so a bad reference throws even then;
    // otherwise the result is true.
    const std::vector<std::string> names = TranslationNamesBeside(options.custom, options.reference);
    // Nothing to do is no error, but likely not what was meant.
    if (names.empty())
        err << "glossator-cli: " << options.custom << " holds no translation of " << options.reference
            << " (no other file with its extension)\n";
    TranslationState t;
    ToolQuestions questions(err);
    TranslationSession session(t, questions);
    t.SetCheckDup(options.checkDup);
    // Outside the try block on purpose: without its reference no translation can be merged, so a
    // failure here ends the run.
    const ReferenceOpened opened = session.OpenReference(ReferenceChoiceOf(options));
    if (!options.previous.empty())
        session.LoadPrevious(options.previous);

    bool allDone = true;
    for (const std::string& name : names) {
        const Translation translation{PathInFolder(options.custom, name), name};
        try {
            // Each begins as a translation opened alone does: header fields
            // empty but for the charset given.
            t.SetLanguageCode({});
            t.SetLanguageName({});
            t.SetCharset(options.charset);
            session.OpenTranslation(translation.path, opened.fileKind);
            ReportReviewFileProblem(t, err);
            work(translation, t);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            err << "glossator-cli: " << e.what() << '\n';
            allDone = false;
        }
    }
    return allDone;
}

}  // namespace

bool CustomIsFolder(const CliOptions& options)
{
    return IsFolder(options.custom);
}

bool ForEachTranslation(const CliOptions& options, std::ostream& err,
                        const std::function<void(const Translation&, TranslationState&)>& work)
{
    if (CustomIsFolder(options))
        return RunOverFolder(options, err, work);
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    work(Translation{options.custom, {}}, t);
    return true;
}

}  // namespace glossator::cli
