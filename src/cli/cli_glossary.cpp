/*
 * Finds the glossary for each translation's language and runs it over all the messages, opening
 * the memory only when the first language calls for it.
 */
#include "cli/cli_glossary.h"

#include "cli/commands.h"
#include "language/translation_language.h"
#include "memory/glossary_store.h"
#include "memory/memory_error.h"
#include "memory/translation_memory.h"

namespace glossator::cli {

CliGlossary::CliGlossary(const CliOptions& options, std::ostream& err) : path_(MemoryPathOf(options)), err_(err) {}

// Defined here, where TranslationMemory is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
CliGlossary::~CliGlossary() = default;

std::shared_ptr<const GlossaryCheck> CliGlossary::CheckFor(const std::string& tag)
{
    if (const auto known = checks_.find(tag); known != checks_.end())
        return known->second;
    std::shared_ptr<const GlossaryCheck> check;
    try {
        if (!memory_)
            memory_ = std::make_unique<TranslationMemory>(path_);
        std::vector<GlossaryTerm> terms = GlossaryStore(*memory_).Terms(tag);
        if (!terms.empty())
            check = std::make_shared<const GlossaryCheck>(std::make_shared<const GlossaryMatcher>(std::move(terms)));
    } catch (const MemoryError& error) {
        // The other checks still stand: the glossary is left out, once said.
        failed_ = true;
        err_ << "glossator-cli: " << error.what() << " The glossary is not applied.\n";
    }
    // Null is kept too, so a language without terms is not looked up again.
    checks_[tag] = check;
    return check;
}

void CliGlossary::Check(TranslationState& t)
{
    const std::string tag = TranslationLanguageTag(CluesOf(t));
    // After one failure later translations are skipped as well, even in a language whose glossary
    // was already read.
    if (tag.empty() || failed_)
        return;
    if (const std::shared_ptr<const GlossaryCheck> check = CheckFor(tag)) {
        t.SetGlossaryCheck(check);
        t.CheckGlossaryEverywhere();
    }
}

}  // namespace glossator::cli
