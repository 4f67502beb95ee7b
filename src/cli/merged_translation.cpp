/*
 * Turns the command line's options into the choices a TranslationSession needs and opens the
 * reference and translation pair with them. Since nobody can be asked, ToolQuestions answers the
 * session's question itself and leaves a line on err.
 */
#include "cli/merged_translation.h"

namespace glossator::cli {

bool ToolQuestions::ReadAsAnyKind(const std::string& referencePath, TIdentifierKind keys)
{
    err_ << "glossator-cli: " << referencePath
         << " does not look like an Opera language file; read with --kind any --keys "
         << (keys == idNumeric ? "numeric" : "alpha") << " (--kind lng reads it as one)\n";
    // True accepts the reading as any kind, so the run goes on after the notice.
    return true;
}

ReferenceChoice ReferenceChoiceOf(const CliOptions& options)
{
    ReferenceChoice choice;
    choice.path = options.reference;
    choice.fileKind = options.fileKind;
    choice.identifierKind = options.identifierKind;
    // A kind given is read as given.
    choice.lngCheck = options.kindGiven ? LngCheck::Off : LngCheck::Ask;
    choice.anyKindKeys = options.givenKeys;
    return choice;
}

void ReportReviewFileProblem(const TranslationState& t, std::ostream& err)
{
    if (!t.ReviewFileProblem().empty())
        err << "glossator-cli: " << t.ReviewFileProblem() << '\n';
}

void OpenMergedTranslation(const CliOptions& options, TranslationState& t, std::ostream& err)
{
    // Declared before the session, which is given it, so it is destroyed after the session.
    ToolQuestions questions(err);
    TranslationSession session(t, questions);
    PairChoice choice;
    choice.reference = ReferenceChoiceOf(options);
    choice.customPath = options.custom;
    choice.charset = options.charset;
    choice.checkDup = options.checkDup;
    choice.previousPath = options.previous;
    session.OpenPair(choice);
    // Comes after OpenPair because the problem is read from the state; if OpenPair throws, this is
    // not reached.
    ReportReviewFileProblem(t, err);
}

}  // namespace glossator::cli
