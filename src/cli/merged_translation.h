#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "translation/translation_session.h"
#include "translation/translation_state.h"

namespace glossator::cli {

// Nobody to ask: a .lng reference that is no Opera language file is read
// under "All files" and the user is told so on err; nothing is saved from here.
class ToolQuestions : public SilentQuestions {
public:
    explicit ToolQuestions(std::ostream& err) : err_(err) {}

    bool ReadAsAnyKind(const std::string& referencePath, TIdentifierKind keys) override;

private:
    std::ostream& err_;
};

// The reference as the options choose it.
ReferenceChoice ReferenceChoiceOf(const CliOptions& options);

// A review file that could not be read is said on err; its findings stay shown.
void ReportReviewFileProblem(const TranslationState& t, std::ostream& err);

// Reads REFERENCE and merges CUSTOM into t as the editor does when both files
// are chosen under the options' kinds. A .lng REFERENCE that is no Opera
// language file, without --kind, is read as "any" and a line on err says so,
// as does a review file that cannot be read. With --previous, the previous
// reference is read after the merge. A CUSTOM that is REFERENCE itself is
// refused before anything is read. Throws the platform's errors.
void OpenMergedTranslation(const CliOptions& options, TranslationState& t, std::ostream& err);

}  // namespace glossator::cli
