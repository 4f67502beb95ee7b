#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

#include "translation/message_checks.h"

namespace glossator {
class TranslationState;
}

class QPainter;
class QRect;

namespace glossator::ui {

// The signs of a message's marks: a warning sign for findings, a delta for a
// reference text that changed since the previous reference, "identical to"
// for a text from the memory, "almost equal to" for a machine's.
inline constexpr QChar kWarningSign = QChar(u'\u26A0');
inline constexpr QChar kChangedSign = QChar(u'\u0394');
inline constexpr QChar kFromMemorySign = QChar(u'\u2261');
inline constexpr QChar kMachineSign = QChar(u'\u2248');

// The sign after the warning: a source change's, else a fill's; null for none.
QChar LetterSign(CheckMask marks);
// "From memory: Enter reviews it" and the like, for the findings line; empty for none.
QString FilledMarkLine(CheckMask marks);

// The tooltips of the previous file's path and of the changed counter, in the UI's language.
QString PreviousFileToolTip();
QString ChangedCounterToolTip();

// The signs of a mask, findings first; empty for none.
QString MarkSigns(CheckMask marks);

// The warning sign as the grid and the file's findings show it: a filled
// triangle with an exclamation mark, which stays legible at text size where
// the font's glyph is a thin outline. Drawn centred in box, as wide as it is high.
void PaintWarningSign(QPainter* painter, const QRect& box);
QPixmap WarningSignPixmap(int height, qreal devicePixelRatio);

// "check: sentence" for each finding, joined by separator.
QString FindingsText(const std::vector<Finding>& findings, const QString& separator);

// What a message's marks say, one line each, as rich text for a tooltip;
// empty when it has none.
QString MarksToolTip(const TranslationState& state, int position);

// What the file's own findings say, likewise.
QString FileFindingsToolTip(const std::vector<Finding>& findings);

}  // namespace glossator::ui
