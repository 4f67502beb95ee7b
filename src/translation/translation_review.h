#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "translation/key_sections.h"
#include "translation/message_checks.h"
#include "translation/message_marks.h"
#include "translation/message_table.h"
#include "translation/previous_reference.h"
#include "translation/translation_edit.h"

namespace glossator {

// What the checks found in a translation and what its translator said of
// it: the counts of marked messages, the findings about the file as a
// whole, the review states by position (accepted findings, reviewed source
// changes) and the words to leave alone in this file, with the review file
// that keeps them, and the previous reference
// that source changes are found against.
class TranslationReview {
public:
    // Forgets everything but the previous reference's file.
    void Clear() noexcept;

    MessageMarks& Marks() noexcept { return marks_; }
    const MessageMarks& Marks() const noexcept { return marks_; }

    const std::vector<Finding>& FileFindings() const noexcept { return fileFindings_; }
    void SetFileFindings(std::vector<Finding> findings) noexcept { fileFindings_ = std::move(findings); }

    // What the translator said of a position's message (empty when nothing).
    ReviewState ReviewOf(int position) const;
    void SetReview(int position, const ReviewState& state);
    // Every state held, by position.
    const std::unordered_map<int, ReviewState>& Reviews() const noexcept { return reviews_; }
    void ClearReviews() noexcept { reviews_.clear(); }
    // The review states that still hold for the texts, by position.
    std::vector<std::pair<int, ReviewState>> StatesHolding(const MessageTable& reference,
                                                           const MessageTable& custom) const;

    // Words the spelling check leaves alone in this file.
    const std::set<std::string>& IgnoredWords() const noexcept { return ignoredWords_; }
    void SetWordIgnored(const std::string& word, bool ignored);

    PreviousReference& Previous() noexcept { return previous_; }
    const PreviousReference& Previous() const noexcept { return previous_; }

    // The review file at path: read, what kept it from being read kept as
    // its problem; written from the states that hold, or removed when none
    // does. A symbolic link there is never followed, and said so once.
    using PositionOfKey = std::function<int(std::string_view key, const std::optional<std::string>& section)>;
    void ReadFile(const std::string& path, const PositionOfKey& positionOf);
    void WriteFile(const std::string& path, const MessageTable& reference, const MessageTable& custom,
                   const KeySections& sections);
    const std::string& FileProblem() const noexcept { return fileProblem_; }

private:
    MessageMarks marks_;
    std::vector<Finding> fileFindings_;
    std::unordered_map<int, ReviewState> reviews_;
    std::set<std::string> ignoredWords_;
    PreviousReference previous_;
    std::string fileProblem_;
    // The review file path last found to be a symbolic link and said so.
    std::string linkReported_;
};

}  // namespace glossator
