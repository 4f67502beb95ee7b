#include "ui/comment_label.h"

namespace glossator::ui {

TCommentLabel::TCommentLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("LBL_Comment"));
    setToolTip(tr("The original file's comment above this message"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    QPalette muted = palette();
    muted.setColor(QPalette::WindowText, muted.color(QPalette::PlaceholderText));
    setPalette(muted);
    hide();
}

void TCommentLabel::ShowComment(const QString& comment)
{
    if (text() != comment)
        setText(comment);
    setVisible(!comment.isEmpty());
}

}  // namespace glossator::ui
