/*
 * Words one edit record for the menus. EditDescription switches on the record's kind: edits over
 * many messages get a translated text with a count, an ignored word is quoted, and the remaining
 * kinds are left to the state's DescribeEdit. Counts go through CountedText, which takes the
 * singular and the plural source.
 */
#include "ui/edit_description.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "translation/translation_state.h"
#include "ui/counted_text.h"

namespace glossator::ui {

namespace {

// The messages an edit touched, each once.
int MessagesOf(const TEditRecord& record)
{
    // A position may stand in both lists, so they are pooled before counting.
    std::vector<int> positions;
    for (const auto& change : record.messages)
        positions.push_back(change.position);
    for (const auto& change : record.reviews)
        positions.push_back(change.position);
    std::sort(positions.begin(), positions.end());
    // std::unique drops only equal neighbours, hence the sort before it. Text changes at 3 and 7
    // with a review change at 7 give 3, 7, 7 and so a count of 2.
    return static_cast<int>(std::unique(positions.begin(), positions.end()) - positions.begin());
}

}  // namespace

QString EditDescription(const TranslationState& state, const TEditRecord& record)
{
    switch (record.kind) {
    case TranslationEdit::Kind::ReplaceAll:
        // The macro only marks its literal for lupdate and yields the text unchanged. The lookup
        // happens in CountedText, so the context in the macro must equal the one passed as first
        // argument, or the translation is not found.
        return CountedText("glossator::ui::TFRM_Glossator",
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "Replace All (%Ln message)"),
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "Replace All (%Ln messages)"),
                           static_cast<int>(record.messages.size()));
    case TranslationEdit::Kind::Import:
        return CountedText("glossator::ui::TFRM_Glossator",
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "import (%Ln message)"),
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "import (%Ln messages)"),
                           static_cast<int>(record.messages.size()));
    case TranslationEdit::Kind::Fill:
        // Two operations share the kind Fill. The machine-translated bit of the first review
        // change decides the wording for the whole edit; the check for an empty list must come
        // first because front() needs an element. Without review changes the memory wording is
        // used.
        if (!record.reviews.empty() && (record.reviews.front().after.filled & CheckBit(CheckId::MachineTranslated)))
            return CountedText("glossator::ui::TFRM_Glossator",
                               QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "pre-translation (%Ln message)"),
                               QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "pre-translation (%Ln messages)"),
                               static_cast<int>(record.messages.size()));
        return CountedText("glossator::ui::TFRM_Glossator",
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "fill from memory (%Ln message)"),
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "fill from memory (%Ln messages)"),
                           static_cast<int>(record.messages.size()));
    case TranslationEdit::Kind::Recovery:
        // Unlike the cases above, this counts review changes too, so a recovery that touched only
        // reviews does not read as 0 messages.
        return CountedText("glossator::ui::TFRM_Glossator",
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "recovery (%Ln message)"),
                           QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "recovery (%Ln messages)"),
                           MessagesOf(record));
    // For this kind the word itself is taken from newValue.
    case TranslationEdit::Kind::IgnoreWord:
        return QCoreApplication::translate("glossator::ui::TFRM_Glossator", "ignoring \"%1\" in this file")
            .arg(QString::fromStdString(record.newValue));
    default:
        return QString::fromStdString(state.DescribeEdit(record));
    }
}

}  // namespace glossator::ui
