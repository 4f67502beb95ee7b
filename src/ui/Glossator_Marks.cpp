// The window's part in the checks and the source changes: the marker column
// and the findings line.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <exception>

#include "translation/word_diff.h"
#include "ui/Glossator_Main.h"
#include "ui/dialogs.h"
#include "ui/elided_label.h"
#include "ui/file_names.h"
#include "ui/grid_pair.h"
#include "ui/mark_signs.h"
#include "ui/row_editor.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/status_color.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

// The positions must be in ascending order, since they are searched by halving; an empty list
// stands for every message. The labels of the row editor are renewed only when the current message
// is among them: with {3, 7, 12} and message 7 current they are, with 8 current they stay as they
// are.
void TFRM_Glossator::MarksChanged(const std::vector<int>& positions)
{
    // Comes before the early return, so that the model hears of the change even when the current
    // row has no position in the table.
    GridModel()->MarksChanged(positions);
    const int current = GridModel()->TablePosition(CurrentRow());
    if (current < 0)
        return;
    // All of them: the previous file came or went, and with it the changes the reference memo shows.
    if (positions.empty())
        ShowReferenceText(CurrentRow());
    if (positions.empty() || std::binary_search(positions.begin(), positions.end(), current))
        ShowFindings();
}

// Reads the marks of the current message once and sets the findings line, the accept button and
// the two labels from that one mask, so that they agree with each other.
void TFRM_Glossator::ShowFindings()
{
    const int position = GridModel()->TablePosition(CurrentRow());
    const CheckMask marks = state_.Marks(position);
    const bool findings = marks & MessageMarks::kFindings;
    const QString text = findings ? QString(kWarningSign) + QLatin1Char(' ') +
                                        FindingsText(state_.DescribeFindings(position), QStringLiteral("; "))
                                  : QString();
    if (LBL_Findings->text() != text) {
        LBL_Findings->setText(text);
        LBL_Findings->setToolTip(findings ? MarksToolTip(state_, position) : QString());
    }
    // In a read-only file the findings still show, but without the button that would edit the
    // file.
    BTN_Accept->setVisible(findings && !state_.ReadOnly());
    LBL_SourceChanged->setVisible(marks & MessageMarks::kChanged);
    const QString filled = FilledMarkLine(marks);
    LBL_Filled->setText(filled);
    LBL_Filled->setVisible(!filled.isEmpty());
}

// Findings alone are not enough: with an empty custom path the label stays hidden and its tooltip
// is emptied.
void TFRM_Glossator::ShowFileFindings()
{
    const std::vector<Finding>& findings = state_.FileFindings();
    const bool shown = !findings.empty() && !state_.CustomPath().empty();
    LBL_FileFindings->setToolTip(shown ? FileFindingsToolTip(findings) : QString());
    LBL_FileFindings->setVisible(shown);
}

void TFRM_Glossator::ShowPreviousOnlyKeys()
{
    // The keys renamed or removed since the previous file: their
    // translations are gone from the grids, so they are named here.
    constexpr std::size_t kMostNamed = 30;
    // Kept apart from tip, because its length tells further down where the added part begins.
    const QString previousTip = PreviousFileToolTip();
    QString tip = previousTip;
    if (const int count = state_.PreviousOnlyCount(); count > 0) {
        QStringList named;
        for (const std::string& key : state_.PreviousOnlyKeys(kMostNamed))
            named << QString::fromStdString(key);
        // The count covers all the keys, the names at most 30 of them: 45 keys give 30 names and
        // the dots, exactly 30 give no dots.
        if (static_cast<std::size_t>(count) > kMostNamed)
            named << QStringLiteral("...");
        const QString keys = named.join(QStringLiteral(", "));
        // tr puts in the number first and arg the keys after it, so a key that itself holds %1
        // comes out as written.
        tip += QStringLiteral("\n\n") + (count == 1 ? tr("%Ln key only in the previous file: %1", nullptr, count)
                                                     : tr("%Ln keys only in the previous file: %1", nullptr, count))
                                              .arg(keys);
    }
    EDT_FilePrecedente->setToolTip(tip);
    // Only what was added after the previous file's own text is taken over: the empty line and the
    // keys, or nothing when the count is 0.
    LBL_ChangedMessages->setToolTip(ChangedCounterToolTip() + tip.mid(previousTip.size()));
    LabelChanged->setToolTip(LBL_ChangedMessages->toolTip());
}

void TFRM_Glossator::ShowReferenceText(int row)
{
    const int position = GridModel()->TablePosition(row);
    const std::optional<std::string_view> previous = position >= 0 ? state_.PreviousText(position)
                                                                    : std::optional<std::string_view>();
    // No position or no previous text means there is no change to show, so the memo gets the plain
    // text.
    if (!previous) {
        MEM_Originale->SetText(GridModel()->ReferenceText(row));
        return;
    }
    const std::string text = GridModel()->ReferenceTextBytes(row);
    // The previous text is a view that need not end in a zero byte, so its length goes along in
    // the conversion.
    MEM_Originale->ShowChange(WordDiff(*previous, text),
                              QString::fromUtf8(previous->data(), static_cast<qsizetype>(previous->size())),
                              QString::fromStdString(text), ChangedMarkColor());
}

void TFRM_Glossator::BTN_AcceptClick()
{
    Guarded([this] {
        if (!SGR_FileUtente->isEnabled())
            return;
        // What the memo holds is what the translator accepts.
        if (rowEditor_->MemoEdited())
            CommitEdit();
        // Looked up after the commit, so that an edit which clears the findings leaves nothing to
        // accept.
        const int position = GridModel()->TablePosition(CurrentRow());
        if (state_.Marks(position) & MessageMarks::kFindings)
            state_.Edit(TranslationEdit::Accept(position));
    });
}

}  // namespace glossator::ui
