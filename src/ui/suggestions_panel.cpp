#include "ui/suggestions_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "translation/word_diff.h"

namespace glossator::ui {

namespace {

QString Escaped(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// How the match's source became the current reference text: removed words
// struck through, added ones underlined.
QString SourceChange(const std::string& matchSource, const std::string& reference)
{
    const auto segments = WordDiff(matchSource, reference);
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
    for (QLabel*& row : rows_) {
        row = new QLabel(this);
        row->setTextFormat(Qt::RichText);
        row->setWordWrap(true);
        row->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->hide();
        layout->addWidget(row);
    }
    layout->addStretch(1);
    Clear();
}

void TSuggestionsPanel::Clear()
{
    matches_.clear();
    heading_->setText(tr("Suggestions from the translation memory: none"));
    for (QLabel* row : rows_)
        row->hide();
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
        const QString change = match.score == 100 ? QString() : QStringLiteral("<br><small>%1</small>")
                                                                    .arg(SourceChange(match.segment.source, reference));
        row->setText(QStringLiteral("<b>Ctrl+%1</b>&nbsp;&nbsp;<b>%2%</b>&nbsp;&nbsp;%3&nbsp;&nbsp;"
                                    "<small style=\"color:gray\">%4</small>%5")
                         .arg(n + 1)
                         .arg(match.score)
                         .arg(Escaped(match.segment.target), origin, change));
        row->show();
    }
}

}  // namespace glossator::ui
