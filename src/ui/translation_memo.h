#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <vector>

#include "translation/word_diff.h"

namespace glossator::ui {

// The memo that edits a translation. Its owner sees each key before the memo
// does (and may swallow it) and the focus coming in; every change of the text,
// whatever made it, comes as textChanged. The document's modified flag is the
// memo's modified mark: set by the user's edits, cleared when the program sets
// a different text.
class TTranslationMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TTranslationMemo(QWidget* parent = nullptr);

    // Returns true to swallow the key.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void()> OnFocusIn;

    // The text exactly as held (no-break spaces stay; lines end in "\n").
    // A right-to-left text shows its codes isolated left to right; the
    // isolate marks are the display's, never part of the text.
    QString Text() const;
    // The place in the document of a place in Text().
    int DocumentPosition(int textPosition) const;
    // Replaces the text and clears the modified mark, only when it differs
    // (or a change is shown).
    void SetText(const QString& text);
    // Shows how oldText became newText: removed words struck through, added
    // ones underlined in the colour given, a blank between them, the rest
    // plain; without the
    // words (texts too long to compare) the old text whole above the new.
    void ShowChange(const std::optional<std::vector<DiffSegment>>& segments, const QString& oldText,
                    const QString& newText, const QColor& added);
    bool Modified() const;
    // Whether the user may edit the text; a text too long to show whole is
    // never editable here.
    void SetEditable(bool editable);
    // A text longer than this many characters is shown in part, read-only,
    // with a note: laying out a line of megabytes would hold the window for
    // seconds, and a part edited would lose the rest.
    static constexpr qsizetype kLongestShownWhole = 65536;
    bool ShowingPart() const noexcept { return showingPart_; }
    // The text stands as loaded again: leaving the row stores nothing.
    void ClearModified();
    // The height that shows so many lines of its font, frame included.
    int HeightForLines(int lines) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A pasted or dropped line break becomes a blank at once, as it will be stored.
    void insertFromMimeData(const QMimeData* source) override;
    // A copy holds the text, not the display's isolate marks.
    QMimeData* createMimeDataFromSelection() const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool settingText_ = false;
    bool showingChange_ = false;
    bool isolated_ = false;
    bool editable_ = true;
    // A text shown in part: the whole of it, as Text() gives it.
    bool showingPart_ = false;
    QString wholeText_;
    // Where the text's start begins in the document, after the note.
    int partStart_ = 0;
    void ShowPart(const QString& text);
};

}  // namespace glossator::ui
