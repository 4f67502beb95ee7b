#pragma once

#include <QLabel>

namespace glossator::ui {

// A one-line label that ends in an ellipsis when its text is wider than it
// is, and never asks for the width of its text: the text stays whole (for
// its tooltip and for tests), only the painting is cut.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossator::ui
