#pragma once

#include <memory>

#include "glossary/glossary_matcher.h"
#include "translation/outside_check.h"

namespace glossator {

// The glossary check of a translation: each term of the reference whose
// decided translations the translation holds none of, and each term never
// to be translated that the translation does not keep as it is.
class GlossaryCheck : public OutsideCheck {
public:
    explicit GlossaryCheck(std::shared_ptr<const GlossaryMatcher> matcher) : matcher_(std::move(matcher)) {}

    CheckId Check() const noexcept override { return CheckId::Glossary; }
    std::optional<Finding> Examine(TFileKind kind, std::string_view reference, std::string_view translation,
                                   const OutsideCheckContext& context) const override;
    const GlossaryMatcher& Matcher() const noexcept { return *matcher_; }

private:
    std::shared_ptr<const GlossaryMatcher> matcher_;
};

// The finding that names these terms with their decided translations: the
// glossary translates "folder" as "Ordner".
Finding GlossaryFinding(const std::vector<const GlossaryTerm*>& terms);

}  // namespace glossator
