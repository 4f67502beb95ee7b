#pragma once

#include <QString>

namespace glossator {
class TranslationState;
}

namespace glossator::ui {

// What the encoding label beside the translation's path says: the file's own
// encoding and, when a save will write another, that one too; the tooltip
// says why.
struct TEncodingLabel {
    QString text;
    QString toolTip;
};

TEncodingLabel EncodingLabel(const TranslationState& state);

}  // namespace glossator::ui
