#pragma once

#include <QLabel>

namespace glossator::ui {

// The reference's comment above the current message: the translator's
// instructions, muted, over the reference memo; hidden when there is none.
// Muted, but readable: at least 4.5:1 against the window in light and dark
// palettes alike.
class TCommentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TCommentLabel(QWidget* parent = nullptr);

    void ShowComment(const QString& comment);

    // The colour of the comment on this palette's window: its placeholder
    // colour where that is readable, else the mix of it with the text
    // colour nearest to it that is.
    static QColor MutedColor(const QPalette& palette);
    // The contrast ratio of two colours as WCAG defines it (1 to 21); a
    // translucent foreground counts as drawn on the background.
    static double ContrastRatio(const QColor& foreground, const QColor& background);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Mute();

    bool muting_ = false;
};

}  // namespace glossator::ui
