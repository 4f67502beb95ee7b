/*
 * Asks for one glossary term in a modal-style form and hands the entries back as a
 * TGlossaryTermFields. The caller's values prefill the fields, one update step keeps the OK button
 * in line with them, and Fields reads the widgets directly, so it may be called while the dialog
 * object exists.
 */
#include "ui/glossary_term_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/window_flags.h"

namespace glossator::ui {

TGlossaryTermDialog::TGlossaryTermDialog(const TGlossaryTermFields& shown, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Add to glossary"));
    SetDialogFrame(this);
    EDT_Term = new QLineEdit(shown.term, this);
    EDT_Translations = new QLineEdit(shown.translations, this);
    EDT_Translations->setPlaceholderText(tr("Several forms separated by ;"));
    EDT_Note = new QLineEdit(shown.note, this);
    CKB_DoNotTranslate = new QCheckBox(tr("&Do not translate"), this);
    CKB_DoNotTranslate->setChecked(shown.doNotTranslate);
    // Room for 36 letters "m" in the field's own font, so the width follows the font size.
    EDT_Translations->setMinimumWidth(
        QFontMetrics(EDT_Translations->font()).horizontalAdvance(QString(36, QLatin1Char('m'))));

    auto* fields = new QFormLayout;
    fields->addRow(tr("&Term:"), EDT_Term);
    fields->addRow(tr("T&ranslation:"), EDT_Translations);
    fields->addRow(tr("&Note:"), EDT_Note);
    fields->addRow(QString(), CKB_DoNotTranslate);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A term needs itself, and a translation unless it stays as it is.
    const auto update = [this, buttons] {
        // Blanks do not count as a translation. Term "Qt" with no translation keeps OK off until
        // the box is ticked.
        const bool translated = CKB_DoNotTranslate->isChecked() || !EDT_Translations->text().trimmed().isEmpty();
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!EDT_Term->text().trimmed().isEmpty() && translated);
        // Ticking the box only disables the field; its text remains and comes back into use when
        // the box is cleared.
        EDT_Translations->setEnabled(!CKB_DoNotTranslate->isChecked());
    };
    connect(EDT_Term, &QLineEdit::textChanged, this, update);
    connect(EDT_Translations, &QLineEdit::textChanged, this, update);
    connect(CKB_DoNotTranslate, &QCheckBox::toggled, this, update);
    // The prefilled values were set before the connections, so no signal has reported them; this
    // call sets the first state.
    update();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // The dialog keeps to its size hint and cannot be resized, which makes the minimum width above
    // decide its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The term is prefilled: the translation is what is left to type.
    EDT_Translations->setFocus();
}

TGlossaryTermFields TGlossaryTermDialog::Fields() const
{
    // Term and note are trimmed here, while the translations are returned exactly as typed,
    // separators included.
    return {EDT_Term->text().trimmed(), EDT_Translations->text(), EDT_Note->text().trimmed(),
            CKB_DoNotTranslate->isChecked()};
}

}  // namespace glossator::ui
