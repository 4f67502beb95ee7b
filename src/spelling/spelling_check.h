#pragma once

#include <memory>

#include "spelling/speller.h"
#include "translation/outside_check.h"

namespace glossator {

// The spelling check of a translation through a speller: the words its
// dictionary rejects, each once, less those ignored in the file.
class SpellingCheck : public OutsideCheck {
public:
    explicit SpellingCheck(std::shared_ptr<const Speller> speller) : speller_(std::move(speller)) {}

    CheckId Check() const noexcept override { return CheckId::Spelling; }
    std::optional<Finding> Examine(TFileKind kind, std::string_view reference, std::string_view translation,
                                   const OutsideCheckContext& context) const override;
    const Speller& UsedSpeller() const noexcept { return *speller_; }

private:
    std::shared_ptr<const Speller> speller_;
};

// The finding that names these words: "Fehlr" is not in the dictionary.
Finding SpellingFinding(const std::vector<std::string>& words);

}  // namespace glossator
