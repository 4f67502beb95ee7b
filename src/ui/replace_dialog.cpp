/*
 * Builds the find-and-replace dialog and reports the user's requests as signals; the receiver
 * reads the texts and options back through the getters. Replace and Replace All emit the same
 * signal and are told apart by replaceAll_. Which buttons are enabled depends on the search text
 * and on replaceAllowed_, and UpdateButtons works it out again when either changes.
 */
#include "ui/replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/window_flags.h"

namespace glossator::ui {

namespace {
constexpr int kMaxTextLength = 255;
}

TReplaceDialog::TReplaceDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Replace"));
    setModal(false);
    SetDialogFrame(this);

    auto* findLabel = new QLabel(tr("Fi&nd what:"), this);
    EDT_FindWhat = new QLineEdit(this);
    EDT_FindWhat->setMaxLength(kMaxTextLength);
    // The buddy lets the label's mnemonic move the focus to the edit. The letters marked with "&"
    // differ throughout the dialog, so each reaches one control.
    findLabel->setBuddy(EDT_FindWhat);
    auto* replaceLabel = new QLabel(tr("Re&place with:"), this);
    EDT_ReplaceWith = new QLineEdit(this);
    EDT_ReplaceWith->setMaxLength(kMaxTextLength);
    replaceLabel->setBuddy(EDT_ReplaceWith);
    CKB_WholeWord = new QCheckBox(tr("Match &whole word only"), this);
    CKB_MatchCase = new QCheckBox(tr("Match &case"), this);

    BTN_FindNext = new QPushButton(tr("&Find Next"), this);
    // Enter in either edit presses this button.
    BTN_FindNext->setDefault(true);
    BTN_Replace = new QPushButton(tr("&Replace"), this);
    BTN_ReplaceAll = new QPushButton(tr("Replace &All"), this);
    BTN_Cancel = new QPushButton(tr("Cancel"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(EDT_FindWhat, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(EDT_ReplaceWith, 1, 1);
    fields->addWidget(CKB_WholeWord, 2, 0, 1, 2);
    fields->addWidget(CKB_MatchCase, 3, 0, 1, 2);
    // The empty row below the check boxes takes the spare height, so the fields stay together at
    // the top.
    fields->setRowStretch(4, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BTN_FindNext);
    buttons->addWidget(BTN_Replace);
    buttons->addWidget(BTN_ReplaceAll);
    buttons->addWidget(BTN_Cancel);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    // Nothing in it gains from more room, and a window manager offers no maximising then.
    // The size is fixed before the window manager first sees the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();

    connect(EDT_FindWhat, &QLineEdit::textChanged, this, &TReplaceDialog::UpdateButtons);
    connect(BTN_FindNext, &QPushButton::clicked, this, &TReplaceDialog::Find);
    connect(BTN_Replace, &QPushButton::clicked, this, [this] {
        // Set before the signal, because a directly connected slot runs inside the emit and may
        // call ReplaceAllRequested().
        replaceAll_ = false;
        emit Replace();
    });
    connect(BTN_ReplaceAll, &QPushButton::clicked, this, [this] {
        replaceAll_ = true;
        emit Replace();
    });
    connect(BTN_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, &TReplaceDialog::FindNextKey);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            &TReplaceDialog::FocusFindWhat);
    // The search text starts empty without a textChanged, so the buttons are set once here.
    UpdateButtons();
}

QString TReplaceDialog::FindText() const
{
    return EDT_FindWhat->text();
}

QString TReplaceDialog::ReplaceText() const
{
    return EDT_ReplaceWith->text();
}

bool TReplaceDialog::MatchCase() const
{
    return CKB_MatchCase->isChecked();
}

bool TReplaceDialog::WholeWord() const
{
    return CKB_WholeWord->isChecked();
}

void TReplaceDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // Shown is emitted only when the program shows the dialog.
    if (!event->spontaneous())
        emit Shown();
}

void TReplaceDialog::FocusFindWhat()
{
    EDT_FindWhat->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    EDT_FindWhat->selectAll();
}

// Finding stays possible while replacing is not allowed: only the replacement edit and the two
// replace buttons are affected.
void TReplaceDialog::SetReplaceAllowed(bool allowed)
{
    replaceAllowed_ = allowed;
    EDT_ReplaceWith->setEnabled(allowed);
    UpdateButtons();
}

void TReplaceDialog::UpdateButtons()
{
    // As the desktop's own find dialog: nothing to do without a search text.
    const bool any = !EDT_FindWhat->text().isEmpty();
    BTN_FindNext->setEnabled(any);
    BTN_Replace->setEnabled(any && replaceAllowed_);
    BTN_ReplaceAll->setEnabled(any && replaceAllowed_);
}

}  // namespace glossator::ui
