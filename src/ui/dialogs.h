#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "translation/save_answer.h"

class QWidget;

namespace glossator::ui {

// The file-open dialog's filters; the 1-based index of the chosen one is the file kind.
inline QStringList OpenDialogFilters()
{
    return {QCoreApplication::translate("Dialogs", "Opera language files (*.lng)"),
            QCoreApplication::translate("Dialogs", "Inno Setup language fiiles (*.isl)"),
            QCoreApplication::translate("Dialogs", "All files (*.*)")};
}

struct TOpenRequest {
    QString fileName;     // shown first: the name last confirmed
    int filterIndex = 1;  // 1-based
    bool fileMustExist = false;
    // Where the dialog opens when set: the folder this command's file was
    // last chosen in; the name above is shown only when it stands there.
    QString folder;
};

// The file dialog of Export (a file to write) and Import (one to read):
// PO files (filter 1) or XLIFF 2.0 files (filter 2).
inline QStringList ExchangeDialogFilters()
{
    return {QCoreApplication::translate("Dialogs", "PO files (*.po)"),
            QCoreApplication::translate("Dialogs", "XLIFF 2.0 files (*.xlf *.xliff)")};
}

struct TExchangeRequest {
    bool save = false;    // Export: a file to write, asked before one is replaced
    QString fileName;     // shown first
    int filterIndex = 1;  // 1-based
};

// The fields of "Add to glossary": the term, its decided translations
// (several separated by ';'), a note, and whether it is never translated.
struct TGlossaryTermFields {
    QString term;
    QString translations;
    QString note;
    bool doNotTranslate = false;
};

struct TOpenAnswer {
    QString fileName;
    int filterIndex = 1;
};

// Every dialog and message box the window shows, so tests can answer them.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    // The file-open dialog; nothing when the user cancels.
    virtual std::optional<TOpenAnswer> OpenFile(QWidget* parent, const TOpenRequest& request) = 0;
    // A question with Yes (default) and No (also Esc), titled "Confirm"
    // unless told otherwise; true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& text,
                         const QString& title = QCoreApplication::translate("Dialogs", "Confirm")) = 0;
    // The same with No the default: for a step that may lose data, which Enter must not take.
    virtual bool ConfirmRisk(QWidget* parent, const QString& text) = 0;
    // The save question: Yes (default) saves, No discards, Cancel (also Esc
    // and closing the box) keeps everything and cancels the command.
    // informative: a line under the question saying why there is something to save.
    virtual SaveAnswer AskSave(QWidget* parent, const QString& text, const QString& informative = QString()) = 0;
    // The save question of Save itself: Yes (default) or No.
    virtual bool ConfirmSave(QWidget* parent, const QString& text, const QString& informative = QString()) = 0;
    // A translation open in another window: "Open Read-Only" or Cancel (the
    // default, also Esc); true for read-only.
    virtual bool OfferReadOnly(QWidget* parent, const QString& text) = 0;
    // "Warning" box with OK.
    virtual void Warning(QWidget* parent, const QString& text) = 0;
    // The error box for a failed command, captioned with the program's name.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // The file dialog of Export and Import; nothing when the user cancels.
    virtual std::optional<TOpenAnswer> ExchangeFile(QWidget* parent, const TExchangeRequest& request) = 0;
    // The small box that asks for a key to go to, showing the last one
    // asked for; nothing when the user cancels.
    virtual std::optional<QString> GoToKey(QWidget* parent, const QString& lastKey) = 0;
    // The box of "Add to glossary", showing shown; what the user leaves in
    // it, or nothing when the user cancels.
    virtual std::optional<TGlossaryTermFields> GlossaryTerm(QWidget* parent, const TGlossaryTermFields& shown) = 0;
    // A choice from items, or a text typed instead (editable); nothing when
    // the user cancels.
    virtual std::optional<QString> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                              const QStringList& items, int current) = 0;
    // The file dialog for the translation memory's file, which need not exist
    // yet; nothing when the user cancels.
    virtual std::optional<QString> MemoryFile(QWidget* parent, const QString& current) = 0;
};

}  // namespace glossator::ui
