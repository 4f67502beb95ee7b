/*
 * Puts three displays of a text into one plain text editor: the whole text, the start of a very
 * long one, or a change with its old and new words. SetText and ShowChange rebuild the document
 * and set the flags by which Text and DocumentPosition find their way between what is shown and
 * the text held. While they do so settingText_ is raised, which lets the modificationChanged
 * handler tell the program's clearing of the mark from a user's undo. Keys and focus go to the
 * owner's callbacks, copies and pastes through a conversion.
 */
#include "ui/translation_memo.h"

#include <QKeyEvent>
#include <algorithm>
#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "translation/line_grammar.h"
#include "ui/bidi_isolation.h"

namespace glossator::ui {

namespace {

// Of a text too long to show whole, the characters shown.
constexpr qsizetype kShownOfLong = 4096;

// Looks at single bytes of UTF-8: the bytes of a longer character are never equal to these four,
// so a no-break space does not count as blank.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

TTranslationMemo::TTranslationMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The mark is the user's: undoing back to the loaded text is an edit too,
    // else an edit already stored would stay while the memo shows the old text.
    connect(document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
        // Setting the flag emits the signal once more, now with modified true, so the handler does
        // not run in a circle.
        if (!modified && !settingText_)
            document()->setModified(true);
    });
}

QString TTranslationMemo::Text() const
{
    // The document holds the note and a cut text here, so the kept copy answers instead.
    if (showingPart_)
        return wholeText_;
    // toPlainText() would turn no-break spaces into ordinary ones; the raw text keeps them but has
    // Qt's separators where lines end.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return isolated_ ? WithoutIsolates(text) : text;
}

int TTranslationMemo::DocumentPosition(int textPosition) const
{
    // A place beyond the part shown is held at its end, by the ellipsis.
    if (showingPart_)
        return partStart_ + std::min(textPosition, static_cast<int>(kShownOfLong));
    if (!isolated_)
        return textPosition;
    // Each isolate mark before the place moves it one on.
    const QString shown = document()->toRawText();
    int position = 0;
    // With a mark, "X", a mark and "a" shown, place 1 of the text is "a": the marks at 0 and 2 are
    // passed over uncounted, "X" makes plain 1, and the loop stops at 3. A place at or past the
    // text's end gives the document's end.
    for (int plain = 0; position < shown.size(); ++position) {
        const char16_t c = shown.at(position).unicode();
        if (c >= 0x2066 && c <= 0x2069)
            continue;
        if (plain++ == textPosition)
            break;
    }
    return position;
}

void TTranslationMemo::SetText(const QString& text)
{
    // An equal text keeps the cursor, the undo stack and the modified mark. While a change is
    // shown the document mixes old and new words, so the comparison would mean nothing.
    if (!showingChange_ && Text() == text)
        return;
    settingText_ = true;
    if (showingChange_) {
        // New text would take the format of the change shown last.
        clear();
        setCurrentCharFormat(QTextCharFormat());
        showingChange_ = false;
    }
    if (text.size() > kLongestShownWhole) {
        ShowPart(text);
    } else {
        showingPart_ = false;
        wholeText_.clear();
        // Codes inside a right-to-left text keep their order on screen; Text() gives the text as held.
        const QString shown = IsolatedForDisplay(text);
        // Isolating only adds marks, so a different length tells that there are some. The flag is
        // set before the document changes, since a listener to textChanged may call Text() at
        // once.
        isolated_ = shown.size() != text.size();
        setPlainText(shown);
    }
    setReadOnly(!editable_ || showingPart_);
    // Must come before settingText_ falls, or the handler would set the mark again.
    document()->setModified(false);
    settingText_ = false;
}

// Needs a text longer than kShownOfLong, which SetText's limit ensures; the flags and the whole
// text stand before the document changes, for listeners that call Text().
void TTranslationMemo::ShowPart(const QString& text)
{
    showingPart_ = true;
    wholeText_ = text;
    isolated_ = false;
    clear();
    setCurrentCharFormat(QTextCharFormat());
    qsizetype shown = kShownOfLong;
    // A character outside the basic plane takes two units: if unit 4095 is the first half of one,
    // 4095 units are shown rather than half a character.
    if (text.at(shown - 1).isHighSurrogate())
        --shown;
    // Not undoable: built as one text, so that no later clearing of the undo
    // stack counts it as the user's edit.
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    // The note first, where it is seen.
    QTextCharFormat note;
    note.setFontItalic(true);
    note.setForeground(palette().color(QPalette::PlaceholderText));
    const QString noteText = tr("This message is %L1 characters long: only its start is shown, and it cannot be "
                                "edited here. Saving keeps it whole.")
                                 .arg(text.size());
    cursor.insertText(noteText, note);
    cursor.insertBlock();
    cursor.insertText(text.left(shown) + QChar(0x2026), QTextCharFormat());
    // The block break after the note takes one position: after a note of 120 characters the text
    // begins at 121.
    partStart_ = static_cast<int>(noteText.size()) + 1;
    document()->setUndoRedoEnabled(true);
    setCurrentCharFormat(QTextCharFormat());
    moveCursor(QTextCursor::Start);
}

void TTranslationMemo::SetEditable(bool editable)
{
    editable_ = editable;
    setReadOnly(!editable_ || showingPart_);
}

void TTranslationMemo::ShowChange(const std::optional<std::vector<DiffSegment>>& segments, const QString& oldText,
                                  const QString& newText, const QColor& added)
{
    // Too long to lay out whole: the new text is shown in part, without its changes.
    if (oldText.size() > kLongestShownWhole || newText.size() > kLongestShownWhole) {
        SetText(newText);
        return;
    }
    QTextCharFormat plain;
    QTextCharFormat removedFormat;
    removedFormat.setFontStrikeOut(true);
    removedFormat.setForeground(palette().color(QPalette::PlaceholderText));
    QTextCharFormat addedFormat;
    addedFormat.setFontUnderline(true);
    addedFormat.setForeground(added);
    settingText_ = true;
    isolated_ = false;
    showingPart_ = false;
    wholeText_.clear();
    setReadOnly(!editable_);
    clear();
    QTextCursor cursor(document());
    if (segments) {
        const std::vector<DiffSegment> runs = WithBlanksBetweenChanges(*segments);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            // The look at the blanks below reads the last and first byte of neighbouring runs, so
            // no run may be empty there.
            const DiffSegment& segment = runs[k];
            const QString text = QString::fromStdString(segment.text);
            // Words struck out right before words underlined, with no blank to part them ("(file)" to
            // "(document)"): a blank of the display's.
            if (segment.kind == DiffSegment::Kind::Added && k > 0 && runs[k - 1].kind == DiffSegment::Kind::Removed &&
                !IsBlank(runs[k - 1].text.back()) && !IsBlank(segment.text.front()))
                cursor.insertText(QStringLiteral(" "), plain);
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
    // Makes the next SetText rebuild the document and drop these formats, whatever text it is
    // given.
    showingChange_ = true;
}

void TTranslationMemo::ClearModified()
{
    // Without the flag the handler would take this for an undo and set the mark again.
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
    // Frame and document margin count twice, above and below: 3 lines of 16 pixels with a frame of
    // 1 and a margin of 4 need 48 + 2 + 8 = 58.
    const int frame = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin());
    return lines * fontMetrics().lineSpacing() + frame;
}

void TTranslationMemo::keyPressEvent(QKeyEvent* event)
{
    // An accepted key goes no further, neither to the editor nor to the parent widget.
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
}

QMimeData* TTranslationMemo::createMimeDataFromSelection() const
{
    QMimeData* data = QPlainTextEdit::createMimeDataFromSelection();
    if (isolated_ && data)
        data->setText(WithoutIsolates(data->text()));
    return data;
}

void TTranslationMemo::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Only the text is passed on, joined into one line; the copy may live on the stack because the
    // base class reads it during the call.
    QMimeData oneLine;
    oneLine.setText(QString::fromStdString(SingleLineText(source->text().toStdString())));
    QPlainTextEdit::insertFromMimeData(&oneLine);
}

void TTranslationMemo::focusInEvent(QFocusEvent* event)
{
    // The base class goes first, so the owner's callback finds the memo's own focus handling done.
    QPlainTextEdit::focusInEvent(event);
    if (OnFocusIn)
        OnFocusIn();
}

}  // namespace glossator::ui
