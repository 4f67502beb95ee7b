/*
 * Runs searches in the memory and lists the answers in a table. Typing, Enter, a change of
 * language and a call from outside all end in one method, which numbers each search so that only
 * the newest answer is shown. Typing goes there through a short pause, the others directly.
 */
#include "ui/concordance_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/memory_service.h"

namespace glossator::ui {

namespace {

// The text with every occurrence of what was searched marked, letter case aside.
QString Highlighted(const QString& text, const QString& searched)
{
    QString html;
    qsizetype at = 0;
    // An empty search would be found at the same place for ever, so it skips the loop and the
    // whole text comes back escaped. For "open" in "Open the open file" the loop marks both words,
    // each in the case it has in the text.
    while (!searched.isEmpty()) {
        const qsizetype found = text.indexOf(searched, at, Qt::CaseInsensitive);
        if (found < 0)
            break;
        // Each piece is escaped after the search, not before, so that searching "amp" does not hit
        // the inside of an escaped ampersand.
        html += text.mid(at, found - at).toHtmlEscaped();
        html += QStringLiteral("<b style=\"background-color:#ffe066\">") +
                text.mid(found, searched.size()).toHtmlEscaped() + QStringLiteral("</b>");
        at = found + searched.size();
    }
    return html + text.mid(at).toHtmlEscaped();
}

// Has no parent yet; the table takes ownership when the label is set into a cell.
QLabel* CellLabel(const QString& html)
{
    auto* label = new QLabel(html);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setContentsMargins(3, 1, 3, 1);
    return label;
}

}  // namespace

TConcordanceDialog::TConcordanceDialog(TMemoryService& memory, QWidget* parent) : QDialog(parent), memory_(memory)
{
    setWindowTitle(tr("Concordance"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&Search:"), this);
    EDT_Search = new QLineEdit(this);
    label->setBuddy(EDT_Search);
    CBX_Language = new QComboBox(this);
    row->addWidget(label);
    row->addWidget(EDT_Search, 1);
    row->addWidget(CBX_Language);
    layout->addLayout(row);
    GRD_Results = new QTableWidget(0, 3, this);
    GRD_Results->setHorizontalHeaderLabels({tr("Source"), tr("Translation"), tr("Origin")});
    GRD_Results->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GRD_Results->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GRD_Results->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    GRD_Results->verticalHeader()->hide();
    GRD_Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(GRD_Results, 1);
    LBL_Count = new QLabel(this);
    layout->addWidget(LBL_Count);
    resize(760, 420);
    // Gives the box its entry for all languages, so that a search finds a current entry even
    // before the window has set a language.
    SetLanguage({});

    // Each edit starts the timer anew, so the search runs 250 ms after the last key and not once
    // per key.
    typingPause_.setSingleShot(true);
    typingPause_.setInterval(250);
    connect(&typingPause_, &QTimer::timeout, this, &TConcordanceDialog::StartSearch);
    // textEdited comes only from the user's typing; text set by Search does not start the pause.
    connect(EDT_Search, &QLineEdit::textEdited, this, [this] { typingPause_.start(); });
    connect(EDT_Search, &QLineEdit::returnPressed, this, &TConcordanceDialog::StartSearch);
    connect(CBX_Language, &QComboBox::currentIndexChanged, this, &TConcordanceDialog::StartSearch);
}

void TConcordanceDialog::SetLanguage(const std::string& language)
{
    language_ = language;
    // Emptying and refilling the box changes its index, which would otherwise start searches
    // halfway through.
    const QSignalBlocker blocker(CBX_Language);
    CBX_Language->clear();
    if (!language.empty())
        CBX_Language->addItem(tr("Language %1").arg(QString::fromStdString(language)),
                              QString::fromStdString(language));
    // Its data is an empty string, and that is what a search over all languages passes to the
    // memory.
    CBX_Language->addItem(tr("All languages"), QString());
    CBX_Language->setCurrentIndex(0);
}

void TConcordanceDialog::Search(const QString& text)
{
    EDT_Search->setText(text);
    StartSearch();
}

void TConcordanceDialog::StartSearch()
{
    // A search by Enter or by a new language makes the waiting one needless; otherwise the same
    // text would be searched twice.
    typingPause_.stop();
    const QString text = EDT_Search->text();
    // Counted before the test for an empty text, so that clearing the field also discards an
    // answer still on its way.
    const unsigned search = ++searches_;
    if (text.trimmed().isEmpty()) {
        ShowResults({}, text);
        return;
    }
    memory_.Search(text.toStdString(), CBX_Language->currentData().toString().toStdString(),
                   [this, search, text](std::vector<MemorySegment> found) {
                       // An answer to an older search is of no use any more.
                       if (search == searches_)
                           ShowResults(found, text);
                   });
}

void TConcordanceDialog::ShowResults(const std::vector<MemorySegment>& found, const QString& text)
{
    const QString searched = text.trimmed();
    // Going down to no rows first removes the old labels and items before the new rows are made.
    GRD_Results->setRowCount(0);
    GRD_Results->setRowCount(static_cast<int>(found.size()));
    for (int row = 0; row < static_cast<int>(found.size()); ++row) {
        const MemorySegment& segment = found[static_cast<std::size_t>(row)];
        GRD_Results->setCellWidget(row, 0, CellLabel(Highlighted(QString::fromStdString(segment.source), searched)));
        GRD_Results->setCellWidget(row, 1, CellLabel(Highlighted(QString::fromStdString(segment.target), searched)));
        // Reads like "French.isl · ButtonNext (fr)"; without a key the middle part and its dot are
        // left out.
        QString origin = QString::fromStdString(segment.file);
        if (!segment.key.empty())
            origin += QStringLiteral(" \u00B7 ") + QString::fromStdString(segment.key);
        origin += QStringLiteral(" (") + QString::fromStdString(segment.targetLanguage) + QLatin1Char(')');
        GRD_Results->setItem(row, 2, new QTableWidgetItem(origin));
    }
    // The labels wrap their text, so the row heights can be worked out only once the cells are
    // filled.
    GRD_Results->resizeRowsToContents();
    // A blank search leaves the line empty, while a real one without results says that 0 were
    // found.
    LBL_Count->setText(searched.isEmpty() ? QString() : tr("%n found", nullptr, static_cast<int>(found.size())));
}

}  // namespace glossator::ui
