#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "spelling/spelling_check.h"
#include "spelling/spelling_dictionary.h"
#include "translation/translation_listener.h"

class QLabel;
class QMenu;
class QPoint;
class QAction;

namespace glossator {
class TranslationState;
}

namespace glossator::ui {

class TFRM_Glossator;
class TSpellingHighlighter;
class TWindowSettings;

// The window's spelling: the translation's dictionary (from its language,
// or the one the user picked for it, remembered), loaded off the window's
// thread; the translation memo's red underline and its context menu; the
// rows on show checked as they come into view; and "Check spelling", which
// checks the whole file off the window's thread and hands the results to
// the document for the messages unchanged since.
class TWindowSpelling : public QObject, private TranslationListener {
    Q_OBJECT
public:
    TWindowSpelling(TFRM_Glossator& window, TranslationState& state, const TWindowSettings& settings);
    ~TWindowSpelling() override;

    // Beside the encoding label: what is missing, or the check under way.
    QLabel* StatusLabel() const noexcept { return status_; }
    // "Check spelling" (F7), enabled while a dictionary is in use.
    QAction* CheckAction() const noexcept { return checkAction_; }
    // Check spelling and the dictionaries to pick from, at the end of a context menu.
    void AddCommands(QMenu& menu);

    // The whole file, off the window's thread (F7, the button).
    void CheckWholeFile();
    // Picks a dictionary for this translation by name; empty: its language's.
    void ChooseDictionary(const std::string& name);
    // The dictionary in use, none while it loads or when none is installed.
    const Speller* CurrentSpeller() const noexcept { return speller_.get(); }
    // Whether a dictionary loads or a whole-file check runs.
    bool Busy() const noexcept { return loading_ || checking_; }
    // The memo's context menu at a place of its viewport: the suggestions
    // for a misspelt word there, "Add to dictionary" and "Ignore in this
    // file" above the memo's own entries.
    std::unique_ptr<QMenu> MemoMenu(const QPoint& position);

private:
    void FileChanged() override;
    void HistoryChanged() override;

    // The dictionary the translation asks for; none with the package to install.
    std::optional<SpellingDictionary> WantedDictionary(std::string& missingPackage) const;
    void UseDictionary();
    void Loaded(int request, std::shared_ptr<Speller> speller, const QString& error);
    void SetSpeller(std::shared_ptr<Speller> speller);
    void ShowStatus(const QString& text);
    void FillDictionaryMenu();
    void ScheduleVisibleCheck();
    void CheckVisibleRows();
    void Checked(std::uint64_t generation, const std::vector<OutsideCheckResult>& results, bool last);
    void Replace(int blockPosition, int start, int length, QString suggestion);

    TFRM_Glossator& window_;
    TranslationState& state_;
    const TWindowSettings& settings_;
    QLabel* status_;
    QAction* checkAction_;
    QMenu* dictionaryMenu_;
    TSpellingHighlighter* highlighter_;
    QTimer visibleCheck_;
    std::vector<SpellingDictionary> installed_;
    std::shared_ptr<Speller> speller_;
    std::shared_ptr<const SpellingCheck> check_;
    std::string wantedName_;
    int request_ = 0;
    bool loading_ = false;
    bool checking_ = false;
    // Tells the whole-file check to stop: the translation or the dictionary changed.
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    // Last: its destructor waits for the work that still refers to the rest.
    QThreadPool pool_;
};

}  // namespace glossator::ui
