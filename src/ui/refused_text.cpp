/*
 * Leads the user from a refused save to the first character that caused it, in a header edit or in
 * the memo. The error gives places as byte offsets in UTF-8 while Qt's edits count UTF-16 units,
 * so each offset is converted first. For a message, the row is selected before the memo's cursor
 * is set.
 */
#include "ui/refused_text.h"

#include <QLineEdit>
#include <QTextCursor>

#include "translation/unwritable_text.h"
#include "ui/Glossator_Main.h"
#include "ui/grid_pair.h"
#include "ui/message_grid_model.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

namespace {

// UTF-16 units of the text before a byte offset of its UTF-8.
int UnitsBefore(const std::string& utf8, std::size_t offset)
{
    // In "é!" the "!" stands at byte 2 but at unit 1. An offset past the end is held to the length
    // of the text.
    return static_cast<int>(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(std::min(offset, utf8.size()))).size());
}

QLineEdit* FieldEdit(TFRM_Glossator& window, THeaderField field)
{
    switch (field) {
    case THeaderField::LanguageCode:
        return window.EDT_LanguageCode;
    case THeaderField::LanguageName:
        return window.EDT_LanguageName;
    default:
        return window.EDT_Charset;
    }
}

}  // namespace

void GoToRefusedText(TFRM_Glossator& window, const std::exception& error)
{
    const auto* refused = dynamic_cast<const UnwritableTextError*>(&error);
    if (!refused || refused->Characters().empty())
        return;
    if (refused->Field()) {
        QLineEdit* edit = FieldEdit(window, *refused->Field());
        const int start = UnitsBefore(window.State().HeaderField(*refused->Field()), refused->FirstOffset());
        edit->setFocus();
        // The length is measured because a character above U+FFFF takes two units, others one.
        edit->setSelection(start, static_cast<int>(QString::fromUcs4(&refused->Characters().front(), 1).size()));
        return;
    }
    TMessageGridModel& model = *window.GridModel();
    if (model.RowOf(refused->Position()) < 0)
        window.ShowEveryStatus();
    // Looked up again, since showing every status can change the rows; a message still without a
    // row is left alone.
    const int row = model.RowOf(refused->Position());
    if (row < 0)
        return;
    window.Grids().SelectRow(row);
    TTranslationMemo* memo = window.MEM_Utente;
    memo->setFocus();
    // Focus may preselect the whole text: the cursor goes on the character afterwards.
    const int start = UnitsBefore(model.TextBytes(row), refused->FirstOffset());
    const int end = start + static_cast<int>(QString::fromUcs4(&refused->Characters().front(), 1).size());
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(memo->DocumentPosition(start));
    cursor.setPosition(memo->DocumentPosition(end), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

}  // namespace glossator::ui
