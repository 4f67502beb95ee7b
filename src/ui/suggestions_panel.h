#pragma once

#include <QFrame>
#include <vector>

#include "memory/memory_segment.h"

class QLabel;
class QPushButton;

namespace glossator::ui {

// What the translation memory offers for the current message, best first:
// for each its shortcut (Ctrl+1 ... Ctrl+5), score, translation and origin,
// and below it how its source differs from the current reference text.
class TSuggestionsPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMost = 5;

    explicit TSuggestionsPanel(QWidget* parent = nullptr);

    // Shows the matches for a reference text.
    void ShowMatches(std::vector<MemoryMatch> matches, const QString& referenceText);
    // No message, or a memory that cannot be used.
    void Clear();
    const std::vector<MemoryMatch>& Matches() const noexcept { return matches_; }
    // The label of the n-th match (0-based), for a look at what it shows.
    QLabel* Row(int n) const { return rows_[n]; }
    QLabel* Heading() const noexcept { return heading_; }
    // Beside the heading: opens the glossary editor.
    QPushButton* BTN_Glossary;

private:
    QLabel* heading_;
    QLabel* rows_[kMost];
    std::vector<MemoryMatch> matches_;
};

}  // namespace glossator::ui
