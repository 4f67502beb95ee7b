/*
 * Declares the desktop's implementation of the TDialogs interface, so that code holding a TDialogs
 * can ask the user without dealing with Qt's dialog classes. The class has no fields of its own; a
 * call blocks until its dialog closes and then hands back the answer, an empty optional standing
 * for a cancelled dialog.
 */
#pragma once

#include "ui/dialogs.h"

namespace glossator::ui {

// The dialogs of the desktop: QFileDialog and QMessageBox.
class TQtDialogs : public TDialogs {
public:
    std::optional<TOpenAnswer> OpenFile(QWidget* parent, const TOpenRequest& request) override;
    std::optional<TOpenAnswer> ExchangeFile(QWidget* parent, const TExchangeRequest& request) override;
    // Default arguments follow the static type of the object, so a call through TDialogs does not
    // use the title given here.
    bool Confirm(QWidget* parent, const QString& text,
                 const QString& title = QCoreApplication::translate("Dialogs", "Confirm")) override;
    bool ConfirmRisk(QWidget* parent, const QString& text) override;
    SaveAnswer AskSave(QWidget* parent, const QString& text, const QString& informative = QString()) override;
    bool ConfirmSave(QWidget* parent, const QString& text, const QString& informative = QString()) override;
    bool OfferReadOnly(QWidget* parent, const QString& text) override;
    void Warning(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    std::optional<QString> GoToKey(QWidget* parent, const QString& lastKey) override;
    std::optional<TGlossaryTermFields> GlossaryTerm(QWidget* parent, const TGlossaryTermFields& shown) override;
    std::optional<QString> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                      const QStringList& items, int current) override;
    std::optional<QString> MemoryFile(QWidget* parent, const QString& current) override;
};

}  // namespace glossator::ui
