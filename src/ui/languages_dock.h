#pragma once

#include <QDockWidget>
#include <QString>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "translation/language_folder.h"
#include "translation/translation_listener.h"
#include "ui/summary_worker.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace glossator {
class TranslationState;
}

namespace glossator::ui {

class TWindowSettings;

// A translation of the folder ticked as a helper language.
struct THelperLanguage {
    LanguageFile file;
    QString name;  // its language's name, or the file's until that is known
};

// "Languages": every translation in the folder of the open one, with its
// language's name, the share done and its findings, filled one file at a
// time off the window's thread and kept while the files stay as they were.
// Shown only while the open translation has others beside it. Choosing a
// row asks the window to open that file; ticking one makes it a helper
// language, remembered for the folder.
class TLanguagesDock : public QDockWidget, private TranslationListener {
    Q_OBJECT
public:
    TLanguagesDock(TranslationState& state, const TWindowSettings& settings, QWidget* parent = nullptr);
    ~TLanguagesDock() override;

    QTreeWidget* List() const noexcept { return list_; }
    TSummaryWorker& Worker() noexcept { return *worker_; }
    // The ticked languages in the list's order, the open one left out.
    std::vector<THelperLanguage> Helpers() const;
    // Lists the folder again and reads what changed; also after each save.
    void Refresh();
    // Narrow beside the grids: room for a language's name, its share and its findings.
    QSize sizeHint() const override;

    // Columns of the list.
    static constexpr int kLanguageColumn = 0;
    static constexpr int kDoneColumn = 1;
    static constexpr int kWarningsColumn = 2;

signals:
    // A row was chosen (Enter, double-click): open that translation.
    void TranslationChosen(const std::string& path);
    // The helper languages, or one of their files, changed.
    void HelpersChanged();

private:
    struct TRow {
        LanguageFile file;
        std::optional<TranslationSummary> summary;
        QString error;  // the file could not be read
        // The summary or error is of the file as it is; a changed file shows the old one until read again.
        bool fresh = false;
        bool asked = false;  // a summary is being read
    };

    // What the document says changed.
    void FileChanged() override;
    void UnsavedChanged(bool unsaved) override;

    void ScheduleRefresh();
    // A folder, reference or kinds of its own: what is kept goes.
    void Follow(const std::string& folder, const TFolderSetup& setup);
    void FillList();
    void ShowRow(int index);
    void AskNext();
    void TakeSummary(const TSummaryResult& result);
    void ItemChanged(QTreeWidgetItem* item, int column);
    void Choose(QTreeWidgetItem* item);

    TranslationState& state_;
    const TWindowSettings& settings_;
    TSummaryWorker* worker_;
    QTreeWidget* list_;
    std::optional<LanguageFolder> folder_;
    std::vector<TRow> rows_;
    std::set<std::string> helperNames_;
    // Rows whose summary waits to be read, one at a time.
    std::deque<std::string> waiting_;
    bool reading_ = false;
    bool refreshScheduled_ = false;
    bool filling_ = false;
};

}  // namespace glossator::ui
