/*
 * Shows memory and machine suggestions in a fixed set of labels, made once in the constructor and
 * afterwards only filled, shown or hidden. matches_ and machine_ are cut to the number of labels,
 * and TextOf reads these same lists, so that a row's shortcut number and the text it yields agree.
 * The machine's numbers start after the memory's, which is why ShowMatches and Clear both end by
 * drawing the machine rows again. ShowMatches leaves machine_ as it was; ShowMachine replaces it
 * and Clear empties it.
 */
#include "ui/suggestions_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "translation/word_diff.h"
#include "ui/mark_signs.h"

namespace glossator::ui {

namespace {

QString Escaped(std::string_view text)
{
    // The labels show rich text, so a "<" or "&" in a message would otherwise be read as markup.
    // The size is passed because a view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// How the match's source became the current reference text: removed words
// struck through, added ones underlined.
QString SourceChange(const std::string& matchSource, const std::string& reference)
{
    const auto segments = WordDiff(matchSource, reference);
    // Without a word diff the match's source is shown whole, with no changes marked.
    if (!segments)
        return Escaped(matchSource);
    QString html;
    for (const DiffSegment& segment : WithBlanksBetweenChanges(*segments)) {
        switch (segment.kind) {
        case DiffSegment::Kind::Same:
            html += Escaped(segment.text);
            break;
        case DiffSegment::Kind::Removed:
            html += QStringLiteral("<s>") + Escaped(segment.text) + QStringLiteral("</s>");
            break;
        case DiffSegment::Kind::Added:
            html += QStringLiteral("<u style=\"color:#0050c0\">") + Escaped(segment.text) + QStringLiteral("</u>");
            break;
        }
    }
    return html;
}

}  // namespace

TSuggestionsPanel::TSuggestionsPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The grids keep the most of their room, however long the suggestions.
    setMaximumHeight(200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    heading_ = new QLabel(this);
    BTN_Glossary = new QPushButton(tr("&Glossary..."), this);
    auto* top = new QHBoxLayout;
    top->addWidget(heading_, 1);
    top->addWidget(BTN_Glossary);
    layout->addLayout(top);
    // The memory's rows, then the machine's.
    const auto addRow = [this, layout] {
        auto* row = new QLabel(this);
        row->setTextFormat(Qt::RichText);
        row->setWordWrap(true);
        row->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->hide();
        layout->addWidget(row);
        return row;
    };
    // The loop variable is a reference to the array's pointer, so the assignment fills rows_
    // itself. The order of the two loops puts the machine's rows below the memory's.
    for (QLabel*& row : rows_)
        row = addRow();
    for (QLabel*& row : machineRows_)
        row = addRow();
    // Takes up the spare height, so that the rows stay together at the top.
    layout->addStretch(1);
    // Comes last because it goes over the heading and all the labels, which must exist by then.
    Clear();
}

void TSuggestionsPanel::Clear()
{
    matches_.clear();
    machine_.clear();
    heading_->setText(tr("Suggestions from the translation memory: none"));
    for (QLabel* row : rows_)
        row->hide();
    ShowMachineRows();
}

void TSuggestionsPanel::ShowMachine(std::vector<MachineSuggestion> suggestions)
{
    machine_ = std::move(suggestions);
    // Cut before drawing: an entry beyond the labels would have no row, yet TextOf would still
    // offer it.
    if (machine_.size() > static_cast<std::size_t>(kMostMachine))
        machine_.resize(kMostMachine);
    ShowMachineRows();
}

void TSuggestionsPanel::ShowMachineRows()
{
    for (int n = 0; n < kMostMachine; ++n) {
        QLabel* row = machineRows_[n];
        if (static_cast<std::size_t>(n) >= machine_.size()) {
            row->hide();
            continue;
        }
        const MachineSuggestion& suggestion = machine_[static_cast<std::size_t>(n)];
        QString pair = QString::fromStdString(suggestion.pair);
        // A pair "en-it" is shown as "en→it".
        pair.replace(QLatin1Char('-'), QChar(u'\u2192'));
        QString notes;
        if (!suggestion.unknownWords.empty()) {
            QStringList words;
            for (const std::string& word : suggestion.unknownWords)
                words << QString::fromStdString(word);
            // The finished sentence is escaped once, so the words are joined as they are; escaping
            // them earlier too would show the entities.
            notes += QStringLiteral("<br><small>%1</small>").arg(tr("Unknown words: %1").arg(words.join(QStringLiteral(", "))).toHtmlEscaped());
        }
        if (!suggestion.findings.empty())
            notes += QStringLiteral("<br><small style=\"color:#cc5500\">%1 %2</small>")
                         .arg(QString(kWarningSign), FindingsText(suggestion.findings, QStringLiteral("; ")).toHtmlEscaped());
        // Goes on from the memory's rows: with three matches the first machine row is 3 + 0 + 1,
        // Ctrl+4; with none it is Ctrl+1.
        const int number = static_cast<int>(std::min(matches_.size(), static_cast<std::size_t>(kMost))) + n + 1;
        row->setText(QStringLiteral("<b>Ctrl+%1</b>&nbsp;&nbsp;<b>%2</b>&nbsp;&nbsp;%3%4")
                         .arg(number)
                         .arg(pair.toHtmlEscaped(), Escaped(suggestion.text), notes));
        row->setToolTip(tr("Machine translation (%1)").arg(pair));
        row->show();
    }
}

std::optional<std::string> TSuggestionsPanel::TextOf(int n) const
{
    // Checked before the casts, which would turn a negative number into a huge index.
    if (n < 0)
        return std::nullopt;
    if (static_cast<std::size_t>(n) < matches_.size())
        return matches_[static_cast<std::size_t>(n)].segment.target;
    // The inverse of the numbering in ShowMachineRows: with two matches, n = 3 gives machine_[1],
    // the row shown as Ctrl+4.
    const std::size_t machine = static_cast<std::size_t>(n) - matches_.size();
    if (machine < machine_.size())
        return machine_[machine].text;
    return std::nullopt;
}

void TSuggestionsPanel::ShowMatches(std::vector<MemoryMatch> matches, const QString& referenceText)
{
    matches_ = std::move(matches);
    if (matches_.size() > static_cast<std::size_t>(kMost))
        matches_.resize(kMost);
    heading_->setText(matches_.empty() ? tr("Suggestions from the translation memory: none")
                                       : tr("Suggestions from the translation memory:"));
    const std::string reference = referenceText.toStdString();
    for (int n = 0; n < kMost; ++n) {
        QLabel* row = rows_[n];
        if (static_cast<std::size_t>(n) >= matches_.size()) {
            row->hide();
            continue;
        }
        const MemoryMatch& match = matches_[static_cast<std::size_t>(n)];
        QString origin = Escaped(match.segment.file);
        if (!match.segment.key.empty())
            origin += QStringLiteral(" \u00B7 ") + Escaped(match.segment.key);
        // A score of 100 gets no line of changes; any lower one shows how its source differs from
        // the reference.
        const QString change = match.score == 100 ? QString() : QStringLiteral("<br><small>%1</small>")
                                                                    .arg(SourceChange(match.segment.source, reference));
        // The number and the score go in first; the three texts follow in one arg call, so that a
        // "%4" in a translation stays as written.
        row->setText(QStringLiteral("<b>Ctrl+%1</b>&nbsp;&nbsp;<b>%2%</b>&nbsp;&nbsp;%3&nbsp;&nbsp;"
                                    "<small style=\"color:gray\">%4</small>%5")
                         .arg(n + 1)
                         .arg(match.score)
                         .arg(Escaped(match.segment.target), origin, change));
        row->show();
    }
    // Numbered after the memory's.
    ShowMachineRows();
}

}  // namespace glossator::ui
