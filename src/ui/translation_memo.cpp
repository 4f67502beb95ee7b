#include "ui/translation_memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "translation/line_grammar.h"

namespace glossator::ui {

TTranslationMemo::TTranslationMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The mark is the user's: undoing back to the loaded text is an edit too,
    // else an edit already stored would stay while the memo shows the old text.
    connect(document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
        if (!modified && !settingText_)
            document()->setModified(true);
    });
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
    if (!showingChange_ && Text() == text)
        return;
    settingText_ = true;
    if (showingChange_) {
        // New text would take the format of the change shown last.
        clear();
        setCurrentCharFormat(QTextCharFormat());
        showingChange_ = false;
    }
    setPlainText(text);
    document()->setModified(false);
    settingText_ = false;
}

void TTranslationMemo::ShowChange(const std::optional<std::vector<DiffSegment>>& segments, const QString& oldText,
                                  const QString& newText, const QColor& added)
{
    QTextCharFormat plain;
    QTextCharFormat removedFormat;
    removedFormat.setFontStrikeOut(true);
    removedFormat.setForeground(palette().color(QPalette::PlaceholderText));
    QTextCharFormat addedFormat;
    addedFormat.setFontUnderline(true);
    addedFormat.setForeground(added);
    settingText_ = true;
    clear();
    QTextCursor cursor(document());
    if (segments) {
        for (const DiffSegment& segment : *segments) {
            const QString text = QString::fromStdString(segment.text);
            switch (segment.kind) {
            case DiffSegment::Kind::Removed:
                cursor.insertText(text, removedFormat);
                break;
            case DiffSegment::Kind::Added:
                cursor.insertText(text, addedFormat);
                break;
            default:
                cursor.insertText(text, plain);
                break;
            }
        }
    } else {
        cursor.insertText(tr("Before: ") + oldText, removedFormat);
        cursor.insertBlock();
        cursor.insertText(newText, plain);
    }
    setCurrentCharFormat(QTextCharFormat());
    document()->setModified(false);
    settingText_ = false;
    showingChange_ = true;
}

void TTranslationMemo::ClearModified()
{
    settingText_ = true;
    document()->setModified(false);
    settingText_ = false;
}

bool TTranslationMemo::Modified() const
{
    return document()->isModified();
}

int TTranslationMemo::HeightForLines(int lines) const
{
    const int frame = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin());
    return lines * fontMetrics().lineSpacing() + frame;
}

void TTranslationMemo::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
}

void TTranslationMemo::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData oneLine;
    oneLine.setText(QString::fromStdString(SingleLineText(source->text().toStdString())));
    QPlainTextEdit::insertFromMimeData(&oneLine);
}

void TTranslationMemo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (OnFocusIn)
        OnFocusIn();
}

}  // namespace glossator::ui
