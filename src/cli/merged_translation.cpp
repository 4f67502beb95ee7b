#include "cli/merged_translation.h"

#include "translation/translation_session.h"

namespace glossator::cli {

namespace {

// Nobody to ask: a .lng reference that is no Opera language file is read
// under "All files" and the user is told so; nothing is saved from here.
class ToolQuestions : public SessionQuestions {
public:
    explicit ToolQuestions(std::ostream& err) : err_(err) {}

    bool ReadAsAnyKind(const std::string& referencePath, TIdentifierKind keys) override
    {
        err_ << "glossator-cli: " << referencePath
             << " does not look like an Opera language file; read with --kind any --keys "
             << (keys == idNumeric ? "numeric" : "alpha") << " (--kind lng reads it as one)\n";
        return true;
    }
    SaveAnswer AskSave(bool) override { return SaveAnswer::No; }
    bool SaveOverChangedFile(const std::string&) override { return false; }
    bool SaveDroppingAfterNul(const std::string&, int) override { return false; }
    bool SaveShrinking(const std::string&, int, int) override { return false; }
    void ReviewFileNotWritten(const std::string&, const std::string&) override {}
    bool RecoverChanges(const std::string&, std::size_t, std::int64_t) override { return false; }
    void JournalUnreadable(const std::string&, const std::string&, const std::string&) override {}
    void UnplacedChanges(std::size_t, const std::string&, const std::string&) override {}

private:
    std::ostream& err_;
};

}  // namespace

void OpenMergedTranslation(const CliOptions& options, TranslationState& t, std::ostream& err)
{
    ToolQuestions questions(err);
    TranslationSession session(t, questions);
    PairChoice choice;
    choice.reference.path = options.reference;
    choice.reference.fileKind = options.fileKind;
    choice.reference.identifierKind = options.identifierKind;
    // A kind given is read as given.
    choice.reference.lngCheck = options.kindGiven ? LngCheck::Off : LngCheck::Ask;
    choice.reference.anyKindKeys = options.givenKeys;
    choice.customPath = options.custom;
    choice.charset = options.charset;
    choice.checkDup = options.checkDup;
    choice.previousPath = options.previous;
    session.OpenPair(choice);
    // Accepted findings stay shown rather than stopping the command.
    if (!t.ReviewFileProblem().empty())
        err << "glossator-cli: " << t.ReviewFileProblem() << '\n';
}

}  // namespace glossator::cli
