#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

namespace glossator::ui {

class TDialogs;
class TWindowGlossary;

// The glossary of the translation's language as a table: term, decided
// translations (separated by ';'), note and do-not-translate, one row a
// term. An edited row is written to the memory's file as it is left; a row
// without a term waits for one.
class TGlossaryEditor : public QDialog {
    Q_OBJECT
public:
    enum Column { kTerm, kTranslations, kNote, kDoNotTranslate, kColumns };

    TGlossaryEditor(TWindowGlossary& glossary, TDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the terms loaded for the translation's language.
    void Fill();
    // A new row at the end, its term being edited.
    void AddRow();
    // The selected rows' terms, after a question.
    void DeleteSelected();

    QLabel* LBL_Language;
    QTableWidget* TBL_Terms;
    QPushButton* BTN_Add;
    QPushButton* BTN_Delete;

private:
    void RowChanged(int row);
    TWindowGlossary& glossary_;
    TDialogs& dialogs_;
    // The language the rows were filled for.
    std::string language_;
    bool filling_ = false;
};

}  // namespace glossator::ui
