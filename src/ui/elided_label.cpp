/*
 * Replaces QLabel's painting with one that shortens the text to the current width each time.
 */
#include "ui/elided_label.h"

#include <QPainter>

namespace glossator::ui {

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent)
{
    // The painting below draws characters as they are and would show rich text's tags.
    setTextFormat(Qt::PlainText);
    // Ignored makes a layout disregard the width in sizeHint, which follows the full text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize TElidedLabel::minimumSizeHint() const
{
    return QSize(0, fontMetrics().height());
}

void TElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

}  // namespace glossator::ui
