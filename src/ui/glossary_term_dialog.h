#pragma once

#include <QDialog>

#include "ui/dialogs.h"

class QCheckBox;
class QLineEdit;

namespace glossator::ui {

// The box of "Add to glossary": the term (the words selected), its decided
// translations, a note, and whether it is never to be translated.
class TGlossaryTermDialog : public QDialog {
    Q_OBJECT
public:
    TGlossaryTermDialog(const TGlossaryTermFields& shown, QWidget* parent = nullptr);

    TGlossaryTermFields Fields() const;

    QLineEdit* EDT_Term;
    QLineEdit* EDT_Translations;
    QLineEdit* EDT_Note;
    QCheckBox* CKB_DoNotTranslate;
};

}  // namespace glossator::ui
