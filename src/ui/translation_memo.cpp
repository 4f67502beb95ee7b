#include "ui/translation_memo.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace glossator::ui {

TTranslationMemo::TTranslationMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QString TTranslationMemo::Text() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TTranslationMemo::SetText(const QString& text)
{
    if (Text() == text)
        return;
    setPlainText(text);
    document()->setModified(false);
}

bool TTranslationMemo::Modified() const
{
    return document()->isModified();
}

bool TTranslationMemo::ProducesCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.front() != QChar(0x7F);
}

void TTranslationMemo::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
    if (OnCharacterKey && ProducesCharacter(*event))
        OnCharacterKey();
}

void TTranslationMemo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (OnFocusIn)
        OnFocusIn();
}

}  // namespace glossator::ui
