#pragma once

#include <QFrame>
#include <optional>
#include <string>
#include <vector>

#include "machine/machine_suggestion.h"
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
    static constexpr int kMostMachine = 3;

    explicit TSuggestionsPanel(QWidget* parent = nullptr);

    // Shows the matches for a reference text.
    void ShowMatches(std::vector<MemoryMatch> matches, const QString& referenceText);
    // No message, or a memory that cannot be used.
    void Clear();
    const std::vector<MemoryMatch>& Matches() const noexcept { return matches_; }
    // The machine's suggestions, under the memory's and numbered after them.
    void ShowMachine(std::vector<MachineSuggestion> suggestions);
    const std::vector<MachineSuggestion>& Machine() const noexcept { return machine_; }
    QLabel* MachineRow(int n) const { return machineRows_[n]; }
    // What Ctrl+(n+1) puts into the memo, if anything.
    std::optional<std::string> TextOf(int n) const;
    // The label of the n-th match (0-based), for a look at what it shows.
    QLabel* Row(int n) const { return rows_[n]; }
    QLabel* Heading() const noexcept { return heading_; }
    // Beside the heading: opens the glossary editor.
    QPushButton* BTN_Glossary;

private:
    QLabel* heading_;
    QLabel* rows_[kMost];
    std::vector<MemoryMatch> matches_;
    void ShowMachineRows();
    QLabel* machineRows_[kMostMachine];
    std::vector<MachineSuggestion> machine_;
};

}  // namespace glossator::ui
