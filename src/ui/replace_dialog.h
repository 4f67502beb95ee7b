#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace glossator::ui {

// The modeless find-and-replace dialog. The search always runs downwards, so
// no direction is offered. It only asks: the window does the finding.
class TReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget* parent = nullptr);

    QString FindText() const;
    QString ReplaceText() const;
    bool MatchCase() const;
    bool WholeWord() const;
    // Which button raised the last replace request.
    bool ReplaceAllRequested() const { return replaceAll_; }
    // Ctrl+F: the next thing typed is the search text.
    void FocusFindWhat();
    // Replacing is offered only while the translation can be edited.
    void SetReplaceAllowed(bool allowed);

    QLineEdit* EDT_FindWhat;
    QLineEdit* EDT_ReplaceWith;
    QCheckBox* CKB_WholeWord;
    QCheckBox* CKB_MatchCase;
    QPushButton* BTN_FindNext;
    QPushButton* BTN_Replace;
    QPushButton* BTN_ReplaceAll;
    QPushButton* BTN_Cancel;

signals:
    void Shown();
    void Find();
    void Replace();
    // F3 in the dialog, as in the window.
    void FindNextKey();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateButtons();

    bool replaceAll_ = false;
    bool replaceAllowed_ = true;
};

}  // namespace glossator::ui
