#pragma once

#include <QObject>
#include <memory>

class QMenu;
class QPoint;

namespace glossator {
struct TEditRecord;
class TranslationState;
}

namespace glossator::ui {

class TFRM_Glossator;
class TRowEditor;

// Takes back and makes again the translation's edits, from the keys and from
// the custom grid's context menu, and shows the message each one changed.
class TUndoRedo : public QObject {
    Q_OBJECT
public:
    TUndoRedo(TFRM_Glossator& window, TranslationState& state, TRowEditor& rowEditor);

    void UndoEdit();
    void RedoEdit();
    // The custom grid's context menu: undo and redo, named after their
    // edits, and accepting findings.
    std::unique_ptr<QMenu> CustomGridMenu();
    // Opens it at a point of the custom grid's viewport.
    void SGR_FileUtenteContextMenu(const QPoint& at);

private:
    // Selects the message an undone or redone edit changed, under "All" if its row is hidden.
    void ShowEditedMessage(const TEditRecord& record);

    TFRM_Glossator& window_;
    TranslationState& state_;
    TRowEditor& rowEditor_;
};

}  // namespace glossator::ui
