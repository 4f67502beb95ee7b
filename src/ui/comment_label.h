#pragma once

#include <QLabel>

namespace glossator::ui {

// The reference's comment above the current message: the translator's
// instructions, muted, over the reference memo; hidden when there is none.
class TCommentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TCommentLabel(QWidget* parent = nullptr);

    void ShowComment(const QString& comment);
};

}  // namespace glossator::ui
