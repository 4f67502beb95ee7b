/*
 * Shows the loaded glossary as a table and writes each changed row back to it at once, with no
 * separate save. Fill builds the rows, and the term item of each carries in hidden roles the
 * stored term and language that identify its entry. RowChanged and DeleteSelected use these roles,
 * so an entry is still found after its visible term was retyped. QTableWidget reports changes made
 * by code just like typed ones, so filling_ must be set around every change the code makes to
 * items, or half-built rows would be stored.
 */
#include "ui/glossary_editor.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "ui/dialogs.h"
#include "ui/window_flags.h"
#include "ui/window_glossary.h"

namespace glossator::ui {

namespace {

// What a row's term item keeps: the term as stored (empty for a new row) and its language.
constexpr int kStoredRole = Qt::UserRole;
constexpr int kLanguageRole = Qt::UserRole + 1;

QString FromUtf8(const std::string& text)
{
    // The size is passed along, so the conversion does not depend on a terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Builds an empty table; the rows come from Fill, which has to run before the editor is of use.
TGlossaryEditor::TGlossaryEditor(TWindowGlossary& glossary, TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), glossary_(glossary), dialogs_(dialogs)
{
    setWindowTitle(tr("Glossary"));
    SetDialogFrame(this);
    LBL_Language = new QLabel(this);
    TBL_Terms = new QTableWidget(0, kColumns, this);
    TBL_Terms->setHorizontalHeaderLabels({tr("Term"), tr("Translation"), tr("Note"), tr("Do not translate")});
    TBL_Terms->horizontalHeader()->setSectionResizeMode(kNote, QHeaderView::Stretch);
    TBL_Terms->verticalHeader()->hide();
    TBL_Terms->setSelectionBehavior(QAbstractItemView::SelectRows);
    TBL_Terms->setColumnWidth(kTerm, 160);
    TBL_Terms->setColumnWidth(kTranslations, 220);
    BTN_Add = new QPushButton(tr("&Add"), this);
    BTN_Delete = new QPushButton(tr("&Delete"), this);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(BTN_Add, &QPushButton::clicked, this, &TGlossaryEditor::AddRow);
    connect(BTN_Delete, &QPushButton::clicked, this, &TGlossaryEditor::DeleteSelected);
    // cellChanged names a cell, but the whole row is stored, so the column is ignored.
    connect(TBL_Terms, &QTableWidget::cellChanged, this, [this](int row, int) {
        if (!filling_)
            RowChanged(row);
    });
    // Another translation's language brings its own glossary.
    connect(&glossary, &TWindowGlossary::Loaded, this, [this] {
        // A hidden editor is left as it is. A reload for the same language does not refill either,
        // so a row still waiting for its term is not lost.
        if (isVisible() && glossary_.Language() != language_)
            Fill();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTN_Add);
    buttons->addWidget(BTN_Delete);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBL_Language);
    layout->addWidget(TBL_Terms, 1);
    layout->addLayout(buttons);
    resize(720, 420);
}

void TGlossaryEditor::Fill()
{
    filling_ = true;
    language_ = glossary_.Language();
    LBL_Language->setText(language_.empty()
                              ? tr("The translation's language cannot be told: there is no glossary for it.")
                              : tr("The glossary for %1").arg(FromUtf8(language_)));
    // Without a language there is nothing to file a term under, so both buttons go off; AddRow
    // checks the same condition itself.
    BTN_Add->setEnabled(!language_.empty());
    BTN_Delete->setEnabled(!language_.empty());
    const auto& entries = glossary_.Entries();
    // Going through zero deletes the old items, so no text or hidden role of a former row remains.
    TBL_Terms->setRowCount(0);
    TBL_Terms->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        const StoredTerm& entry = entries[static_cast<std::size_t>(row)];
        auto* term = new QTableWidgetItem(FromUtf8(entry.term.term));
        term->setData(kStoredRole, FromUtf8(entry.term.term));
        // The entry's own language and not language_, so that a change or a removal goes back to
        // the entry the row came from.
        term->setData(kLanguageRole, FromUtf8(entry.language));
        TBL_Terms->setItem(row, kTerm, term);
        TBL_Terms->setItem(row, kTranslations, new QTableWidgetItem(JoinedTranslations(entry.term.translations)));
        TBL_Terms->setItem(row, kNote, new QTableWidgetItem(FromUtf8(entry.term.note)));
        auto* flag = new QTableWidgetItem;
        // Without ItemIsEditable the cell offers its check box but no text editor.
        flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        flag->setCheckState(entry.term.doNotTranslate ? Qt::Checked : Qt::Unchecked);
        TBL_Terms->setItem(row, kDoNotTranslate, flag);
    }
    filling_ = false;
}

void TGlossaryEditor::AddRow()
{
    if (language_.empty())
        return;
    // Inserting the items would otherwise call RowChanged on a row that is still incomplete.
    filling_ = true;
    const int row = TBL_Terms->rowCount();
    TBL_Terms->insertRow(row);
    auto* term = new QTableWidgetItem;
    // The empty stored term marks the row as new: RowChanged passes on an empty former term, and
    // DeleteSelected has nothing to remove from the glossary.
    term->setData(kStoredRole, QString());
    term->setData(kLanguageRole, FromUtf8(language_));
    TBL_Terms->setItem(row, kTerm, term);
    TBL_Terms->setItem(row, kTranslations, new QTableWidgetItem);
    TBL_Terms->setItem(row, kNote, new QTableWidgetItem);
    auto* flag = new QTableWidgetItem;
    flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    flag->setCheckState(Qt::Unchecked);
    TBL_Terms->setItem(row, kDoNotTranslate, flag);
    // Cleared before the cell editor opens, or the term typed there would be ignored.
    filling_ = false;
    TBL_Terms->setCurrentItem(term);
    TBL_Terms->editItem(term);
}

// Reads all four cells of the row into one GlossaryTerm and stores it under the row's hidden
// identity. Missing items read as empty text or as unchecked.
void TGlossaryEditor::RowChanged(int row)
{
    QTableWidgetItem* termItem = TBL_Terms->item(row, kTerm);
    const auto text = [this, row](int column) {
        const QTableWidgetItem* item = TBL_Terms->item(row, column);
        return item ? item->text() : QString();
    };
    if (!termItem)
        return;
    GlossaryTerm term{text(kTerm).trimmed().toStdString(), SplitTranslations(text(kTranslations)),
                      text(kNote).trimmed().toStdString(), false};
    if (const QTableWidgetItem* flag = TBL_Terms->item(row, kDoNotTranslate))
        term.doNotTranslate = flag->checkState() == Qt::Checked;
    // A row waits for its term; a term left to stand as it is needs no translation typed.
    if (term.term.empty())
        return;
    // With "Qt" ticked and no translation typed, the stored translation is "Qt" itself. The
    // table's cell stays empty.
    if (term.doNotTranslate && term.translations.empty())
        term.translations = {term.term};
    // Read before the role is overwritten below. When "file" is retyped as "folder", Store gets
    // "file" as the former term and the role becomes "folder", so the next edit of the row passes
    // "folder".
    const std::string formerly = termItem->data(kStoredRole).toString().toStdString();
    const std::string language = termItem->data(kLanguageRole).toString().toStdString();
    // Setting a role also raises cellChanged, which would enter RowChanged again from within
    // itself.
    filling_ = true;
    termItem->setData(kStoredRole, FromUtf8(term.term));
    filling_ = false;
    glossary_.Store(language, formerly, std::move(term));
}

void TGlossaryEditor::DeleteSelected()
{
    // Rows are selected whole, so each one yields an index per column; the set reduces these to
    // one number per row, in ascending order.
    std::set<int> rows;
    for (const QModelIndex& index : TBL_Terms->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    // With nothing selected, the row holding the current cell is taken.
    if (rows.empty() && TBL_Terms->currentRow() >= 0)
        rows.insert(TBL_Terms->currentRow());
    if (rows.empty())
        return;
    QStringList terms;
    for (const int row : rows)
        if (const QTableWidgetItem* item = TBL_Terms->item(row, kTerm); item && !item->text().isEmpty())
            terms << item->text();
    // Rows without a term are not named in the question, and if no row has one, it is not asked at
    // all.
    if (!terms.isEmpty() &&
        !dialogs_.Confirm(this, tr("Delete %1 from the glossary?").arg(terms.join(QStringLiteral(", ")))))
        return;
    // From the last, so that the rows before keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // The roles are read before removeRow, which deletes the item. A row never stored leaves
        // only the table. With rows 1 and 3 chosen, 3 goes first, so 1 still means the same row.
        const QTableWidgetItem* item = TBL_Terms->item(*row, kTerm);
        if (item && !item->data(kStoredRole).toString().isEmpty())
            glossary_.Remove(item->data(kLanguageRole).toString().toStdString(),
                             item->data(kStoredRole).toString().toStdString());
        TBL_Terms->removeRow(*row);
    }
}

}  // namespace glossator::ui
