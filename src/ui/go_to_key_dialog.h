#pragma once

#include <QDialog>

class QLineEdit;

namespace glossator::ui {

// The small box Ctrl+G opens: one field for the key to go to.
class TGoToKeyDialog : public QDialog {
    Q_OBJECT
public:
    TGoToKeyDialog(const QString& lastKey, QWidget* parent = nullptr);

    QString Key() const;

    QLineEdit* EDT_Key;
};

}  // namespace glossator::ui
