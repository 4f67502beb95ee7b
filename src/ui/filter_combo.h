#pragma once

#include <QComboBox>

namespace glossator::ui {

// The status filter: items "All", "New", "Done", "To do", "Modified", each
// drawn in its status colour, so the list is the grids' colour legend; then
// "Warnings" and "Source changed" in the colours of their marker signs.
class TFilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFilterComboBox(QWidget* parent = nullptr);

    // The colour an item's text is drawn in (also when selected).
    QColor ItemColor(int index) const;

private:
    void FollowCurrentColor();
};

}  // namespace glossator::ui
