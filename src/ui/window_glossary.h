#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "glossary/glossary_matcher.h"
#include "memory/glossary_store.h"

class QMenu;
class QPoint;

namespace glossator::ui {

class TDialogs;
class TFRM_Glossator;
class TGlossaryEditor;

// Decided translations as the window's fields show them, separated by "; ".
QString JoinedTranslations(const std::vector<std::string>& translations);
std::vector<std::string> SplitTranslations(const QString& text);

// The glossary of the translation's language in the window: loaded from
// the memory's file on the memory's thread when the language changes, the
// reference memo's terms underlined with their decided translations in a
// tooltip, "Add to glossary" on the memo's context menu and the glossary
// editor. Changes are written on the memory's thread, then loaded again.
class TWindowGlossary : public QObject {
    Q_OBJECT
public:
    // A term on show in the reference memo: its place in the document and its tooltip.
    struct Underline {
        int start = 0;
        int length = 0;
        QString tip;
    };

    TWindowGlossary(TFRM_Glossator& window, TDialogs& dialogs);
    ~TWindowGlossary() override;

    // The language of the glossary loaded (or being loaded); empty when
    // the translation's language is not known.
    const std::string& Language() const noexcept { return language_; }
    const std::vector<StoredTerm>& Entries() const noexcept { return entries_; }
    // Whether a load or write is on its way.
    bool Busy() const noexcept { return pending_ != 0; }
    const std::vector<Underline>& Underlines() const noexcept { return underlines_; }
    // The tooltip of the term at a place of the reference memo's document, or none.
    QString ToolTipAt(int position) const;

    // "Add to glossary": the reference memo's selected words, completed in a box.
    void AddSelectedWords();
    // The reference memo's context menu: its own entries and "Add to glossary".
    std::unique_ptr<QMenu> MemoMenu(const QPoint& position);
    // The glossary editor, made when first asked for.
    void ShowEditor();
    TGlossaryEditor* Editor() const noexcept { return editor_; }

    // The editor's changes: a term of language in place of formerly (none: a new one), or a term removed.
    void Store(const std::string& language, const std::string& formerly, GlossaryTerm term);
    void Remove(const std::string& language, const std::string& term);

signals:
    // The terms of Language() are loaded.
    void Loaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The reference memo shows another text, or another file came.
    void Refresh();
    void Load();
    void UnderlineTerms();
    // The glossary's check on the document, whose findings the window shows as the others.
    void ApplyCheck();

    TFRM_Glossator& window_;
    TDialogs& dialogs_;
    std::string language_;
    std::vector<StoredTerm> entries_;
    std::shared_ptr<const GlossaryMatcher> matcher_;
    std::vector<Underline> underlines_;
    unsigned loadTicket_ = 0;
    int pending_ = 0;
    TGlossaryEditor* editor_ = nullptr;
};

}  // namespace glossator::ui
