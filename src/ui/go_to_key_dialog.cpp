/*
 * Asks for one key, starting from the last one given, and lets it be accepted only when it holds
 * more than blanks. Key reads the field directly, so it is valid as long as the dialog exists.
 */
#include "ui/go_to_key_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/window_flags.h"

namespace glossator::ui {

TGoToKeyDialog::TGoToKeyDialog(const QString& lastKey, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Go to key"));
    SetDialogFrame(this);
    auto* label = new QLabel(tr("&Key:"), this);
    EDT_Key = new QLineEdit(lastKey, this);
    // With the old key selected, typing replaces it and Enter repeats it.
    EDT_Key->selectAll();
    EDT_Key->setMinimumWidth(QFontMetrics(EDT_Key->font()).horizontalAdvance(QString(28, QLatin1Char('m'))));
    label->setBuddy(EDT_Key);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing to go to without a key.
    const auto update = [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!EDT_Key->text().trimmed().isEmpty());
    };
    connect(EDT_Key, &QLineEdit::textChanged, this, update);
    // Sets the button for the prefilled key, which raised no textChanged here.
    update();

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(EDT_Key, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Lays the box out now, so that its final size is known before it is shown.
    layout->activate();
}

QString TGoToKeyDialog::Key() const
{
    // Returned as typed, with any blanks around it; only the OK test trims.
    return EDT_Key->text();
}

}  // namespace glossator::ui
