/*
 * Shows a comment in a muted colour worked out from the palette. The placeholder colour is moved
 * towards the text colour until its contrast with the window suffices, and this is done again at
 * each palette change that the label did not cause itself.
 */
#include "ui/comment_label.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

namespace glossator::ui {

namespace {

constexpr double kReadableContrast = 4.5;

// Undoes the sRGB curve, because luminance is a weighted sum of linear light.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color)
{
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

QColor Opaque(const QColor& color, const QColor& background)
{
    // An alpha of 0.5 lands halfway between the background and the colour.
    return Mix(background, color, color.alphaF());
}

}  // namespace

TCommentLabel::TCommentLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("LBL_Comment"));
    setToolTip(tr("The original file's comment above this message"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    Mute();
    hide();
}

double TCommentLabel::ContrastRatio(const QColor& foreground, const QColor& background)
{
    const double a = Luminance(Opaque(foreground, background));
    const double b = Luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor TCommentLabel::MutedColor(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = Opaque(palette.color(QPalette::WindowText), window);
    const QColor muted = Opaque(palette.color(QPalette::PlaceholderText), window);
    // The least share of the text colour that makes the muted one readable.
    for (int percent = 0; percent <= 100; percent += 5) {
        // On a white window with black text and a mid grey of 0.5, the contrast is about 3.98 at 0
        // percent, 4.35 at 5 and 4.76 at 10, so 10 is taken.
        const QColor mixed = Mix(muted, text, percent / 100.0);
        if (ContrastRatio(mixed, window) >= kReadableContrast)
            return mixed;
    }
    // Reached when even the plain text colour stays below the limit.
    return text;
}

void TCommentLabel::Mute()
{
    // From the palette the label would have of its own, so a new palette counts.
    QPalette base = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    base.setColor(QPalette::WindowText, MutedColor(base));
    // setPalette sends a palette change back to changeEvent, which without this flag would call
    // Mute again without end.
    muting_ = true;
    setPalette(base);
    muting_ = false;
}

void TCommentLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !muting_)
        Mute();
}

void TCommentLabel::ShowComment(const QString& comment)
{
    if (text() != comment)
        setText(comment);
    setVisible(!comment.isEmpty());
}

}  // namespace glossator::ui
