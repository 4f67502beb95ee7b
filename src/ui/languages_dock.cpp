/*
 * Lists the translations in the open file's folder with their progress, and lets the user open one
 * or tick it as a helper language. Changes to the document schedule a Refresh, which rebuilds
 * rows_ from the folder, fills the list and queues the files whose summary is missing or out of
 * date. AskNext hands these to the worker one at a time, and TakeSummary stores the answer,
 * redraws the row and asks for the next. Item i of the list always stands for rows_[i], and
 * filling_ keeps the code's own changes to items from being taken for the user's ticks.
 */
#include "ui/languages_dock.h"

#include <QHeaderView>
#include <QLocale>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <exception>

#include "translation/translation_state.h"
#include "ui/counted_text.h"
#include "ui/file_names.h"
#include "ui/mark_signs.h"
#include "ui/window_settings.h"

namespace glossator::ui {

namespace {

// "/x/de" gives "/x", "/de" gives "/" and a bare "de" gives ".", so the result is never empty for
// a file name.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TLanguagesDock::TLanguagesDock(TranslationState& state, const TWindowSettings& settings, QWidget* parent)
    : QDockWidget(tr("Languages"), parent), state_(state), settings_(settings)
{
    setObjectName(QStringLiteral("DCK_Languages"));
    // It stands beside the grids, not in a main window's dock area.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("LST_Languages"));
    list_->setAccessibleName(tr("Languages"));
    list_->setColumnCount(3);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setToolTip(tr("The translations in this folder: Enter or a double-click opens one; "
                         "a tick shows its texts under the original as a helper language"));
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(kLanguageColumn, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(kDoneColumn, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(kWarningsColumn, QHeaderView::ResizeToContents);
    setWidget(list_);
    worker_ = new TSummaryWorker(this);
    connect(worker_, &TSummaryWorker::Summarized, this, &TLanguagesDock::TakeSummary);
    connect(list_, &QTreeWidget::itemChanged, this, &TLanguagesDock::ItemChanged);
    connect(list_, &QTreeWidget::itemActivated, this, &TLanguagesDock::Choose);
    state_.AddListener(this);
    hide();
}

TLanguagesDock::~TLanguagesDock()
{
    state_.RemoveListener(this);
}

// Wide enough for a sample row: if the text takes 150 pixels and a line is 16 high, the width is
// 150 + 48 = 198.
QSize TLanguagesDock::sizeHint() const
{
    const QFontMetrics metrics(list_->font());
    const int text = metrics.horizontalAdvance(QStringLiteral("Nederlands 100.0 % 00"));
    // The tick box, the warning sign and the frames.
    return {text + 3 * metrics.height(), QDockWidget::sizeHint().height()};
}

void TLanguagesDock::FileChanged()
{
    ScheduleRefresh();
}

void TLanguagesDock::UnsavedChanged(bool unsaved)
{
    // Saved: the file's row is read again.
    if (!unsaved)
        ScheduleRefresh();
}

void TLanguagesDock::ScheduleRefresh()
{
    // After the command that changed the document: opening a file never waits for the list.
    if (refreshScheduled_)
        return;
    // Several changes before the event loop runs again share one refresh. The flag is cleared
    // before Refresh runs, so a change reported during it schedules another.
    refreshScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshScheduled_ = false;
        Refresh();
    });
}

// Starts over for a folder and setup; an empty folder means there is nothing to list. The worker
// restarts because summaries depend on the reference file and the kinds in the setup, and the rows
// made under the old setup go with it.
void TLanguagesDock::Follow(const std::string& folder, const TFolderSetup& setup)
{
    worker_->Restart(setup);
    if (folder.empty())
        folder_.reset();
    else
        folder_.emplace(folder, setup.referencePath);
    rows_.clear();
    waiting_.clear();
    // Otherwise AskNext would go on waiting for a read asked for before the restart.
    reading_ = false;
    filling_ = true;
    list_->clear();
    filling_ = false;
    const std::vector<std::string> names = folder.empty() ? std::vector<std::string>() : settings_.HelperLanguages(folder);
    // The ticks are stored per folder, so they are loaded anew whenever the folder changes.
    helperNames_ = std::set<std::string>(names.begin(), names.end());
}

// Brings the list up to date with the folder and the open translation. HelpersChanged is sent on
// every way out, also when the list is hidden, so that the helper texts shown elsewhere can
// follow.
void TLanguagesDock::Refresh()
{
    const std::string& custom = state_.CustomPath();
    if (custom.empty() || state_.ReferencePath().empty()) {
        if (folder_)
            Follow({}, {});
        hide();
        emit HelpersChanged();
        return;
    }
    const std::string folder = FolderOf(custom);
    const TFolderSetup setup{state_.ReferencePath(), state_.FileKind(), state_.IdentifierKind(), state_.CheckDup()};
    // The same folder with a changed setup also starts over, as its summaries may no longer hold.
    if (!folder_ || folder_->Folder() != folder || !(worker_->Setup() == setup))
        Follow(folder, setup);
    try {
        folder_->Refresh();
    } catch (const std::exception&) {
        // A folder that cannot be listed has no list to show.
        Follow({}, {});
        hide();
        emit HelpersChanged();
        return;
    }
    std::vector<TRow> rows;
    for (const LanguageFile& file : folder_->Files()) {
        TRow row{file, std::nullopt, {}, false, false};
        const auto old = std::find_if(rows_.begin(), rows_.end(), [&](const TRow& r) { return r.file.name == file.name; });
        if (old != rows_.end()) {
            // Rows are matched by name and carry over their state. When the stamp differs, the old
            // summary stays on show until the new one arrives, but the file counts as unread and
            // unasked.
            row = *old;
            if (old->file.stamp != file.stamp) {
                row.file = file;
                row.fresh = false;
                row.asked = false;
            }
        }
        if (!row.fresh)
            if (const TranslationSummary* kept = folder_->KeptSummary(file)) {
                row.summary = *kept;
                row.error.clear();
                row.fresh = true;
            }
        rows.push_back(std::move(row));
    }
    rows_ = std::move(rows);
    // The queue is built anew from the rows. One that is being read has asked set and is left out,
    // so it is not read twice.
    waiting_.clear();
    for (const TRow& row : rows_)
        if (!row.fresh && !row.asked)
            waiting_.push_back(row.file.name);
    FillList();
    const std::string current = NameOf(custom);
    // With the open translation as the only file there is nothing to choose, and the dock hides.
    setVisible(std::any_of(rows_.begin(), rows_.end(), [&](const TRow& row) { return row.file.name != current; }));
    AskNext();
    emit HelpersChanged();
}

// Items are made again only when the names or their order changed. Otherwise they are updated in
// place, so the selection and the scroll position survive a refresh.
void TLanguagesDock::FillList()
{
    filling_ = true;
    bool same = list_->topLevelItemCount() == static_cast<int>(rows_.size());
    for (int i = 0; same && i < list_->topLevelItemCount(); ++i)
        same = list_->topLevelItem(i)->data(kLanguageColumn, Qt::UserRole).toByteArray().toStdString() ==
               rows_[static_cast<std::size_t>(i)].file.name;
    if (!same) {
        list_->clear();
        for (const TRow& row : rows_) {
            auto* item = new QTreeWidgetItem(list_);
            // The name is kept as raw bytes, since a file name need not be valid text and the
            // shown name may differ from it.
            item->setData(kLanguageColumn, Qt::UserRole,
                          QByteArray(row.file.name.data(), static_cast<qsizetype>(row.file.name.size())));
            item->setTextAlignment(kDoneColumn, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    filling_ = false;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        ShowRow(i);
}

// Draws one row from its data: the summary if there is one, else the error, else an ellipsis while
// the file waits to be read. It can be called again at any time, as each column is set afresh.
void TLanguagesDock::ShowRow(int index)
{
    const TRow& row = rows_[static_cast<std::size_t>(index)];
    QTreeWidgetItem* item = list_->topLevelItem(index);
    if (!item)
        return;
    // Setting texts, fonts and check states raises itemChanged, which ItemChanged must ignore
    // here.
    filling_ = true;
    const QLocale locale;
    const QString fileName = ShownFileName(row.file.name);
    const bool current = row.file.name == NameOf(state_.CustomPath());
    QString name = fileName;
    QString toolTip = fileName;
    QString done = QStringLiteral("\u2026");
    int warnings = 0;
    if (row.summary) {
        if (!row.summary->languageName.empty())
            name = QString::fromStdString(row.summary->languageName);
        // One decimal is always shown: a half-done file reads "50.0 %" in an English locale.
        done = tr("%1 %").arg(locale.toString(row.summary->PercentDone(), 'f', 1));
        warnings = row.summary->warnings;
        toolTip += QLatin1Char('\n') +
                   tr("%1 of %2 messages done").arg(locale.toString(qlonglong{row.summary->done}),
                                                   locale.toString(qlonglong{row.summary->total}));
        if (!row.summary->encoding.empty())
            toolTip += QLatin1Char('\n') + QString::fromStdString(row.summary->encoding);
    } else if (!row.error.isEmpty()) {
        done = tr("cannot be read");
        toolTip += QLatin1Char('\n') + row.error;
    }
    item->setText(kLanguageColumn, name);
    item->setText(kDoneColumn, done);
    item->setText(kWarningsColumn, warnings > 0 ? locale.toString(qlonglong{warnings}) : QString());
    item->setIcon(kWarningsColumn,
                  warnings > 0 ? QIcon(WarningSignPixmap(QFontMetrics(list_->font()).capHeight() + 5,
                                                         list_->devicePixelRatio()))
                               : QIcon());
    item->setToolTip(kWarningsColumn,
                     warnings > 0 ? CountedText("glossator::ui::TLanguagesDock",
                                                QT_TRANSLATE_N_NOOP("glossator::ui::TLanguagesDock",
                                                                    "%Ln message with findings"),
                                                QT_TRANSLATE_N_NOOP("glossator::ui::TLanguagesDock",
                                                                    "%Ln messages with findings"),
                                                warnings)
                                  : QString());
    item->setToolTip(kLanguageColumn, toolTip);
    item->setToolTip(kDoneColumn, toolTip);
    QFont font = list_->font();
    font.setBold(current);
    for (int column : {kLanguageColumn, kDoneColumn, kWarningsColumn}) {
        item->setFont(column, font);
        item->setForeground(column, row.error.isEmpty() ? list_->palette().text()
                                                         : list_->palette().brush(QPalette::Disabled, QPalette::Text));
    }
    // The open translation and one that cannot be read help nobody.
    if (current || !row.error.isEmpty()) {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // An empty check state removes the tick box; clearing the flag alone would leave it
        // visible but dead.
        item->setData(kLanguageColumn, Qt::CheckStateRole, QVariant());
    } else {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The tick comes from helperNames_, so a row that was the open translation gets its old
        // tick back once another is open.
        item->setCheckState(kLanguageColumn, helperNames_.count(row.file.name) ? Qt::Checked : Qt::Unchecked);
    }
    if (current)
        list_->setCurrentItem(item);
    filling_ = false;
}

// Asks for at most one file at a time. Names whose row has gone or is already fresh or asked are
// dropped, and the loop goes on: with "de" gone and "fr" unread, "fr" is asked at once.
void TLanguagesDock::AskNext()
{
    while (!reading_ && !waiting_.empty()) {
        // A copy, as pop_front destroys the element.
        const std::string name = waiting_.front();
        waiting_.pop_front();
        for (TRow& row : rows_) {
            if (row.file.name == name && !row.fresh && !row.asked) {
                row.asked = true;
                reading_ = true;
                worker_->Summarize(row.file);
                break;
            }
        }
    }
}

// Takes the worker's answer, good or bad. reading_ is cleared first and AskNext is called last
// even if no row matches, so one outdated answer does not stop the queue.
void TLanguagesDock::TakeSummary(const TSummaryResult& result)
{
    reading_ = false;
    // Kept for the file and stamp that were read, whether or not a row still shows them.
    if (folder_ && result.summary)
        folder_->Keep(result.file, *result.summary);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        TRow& row = rows_[i];
        // The file changed since it was asked for: its row waits for its own read.
        if (row.file.name != result.file.name || row.file.stamp != result.file.stamp)
            continue;
        row.asked = false;
        // A failed read counts as fresh too, so a file that cannot be read is not tried again
        // until its stamp changes.
        row.fresh = true;
        row.summary = result.summary;
        row.error = result.error;
        ShowRow(static_cast<int>(i));
        // Its language's name is known now.
        if (helperNames_.count(row.file.name))
            emit HelpersChanged();
    }
    AskNext();
}

// The ticked files in list order, without the open translation and those that cannot be read. A
// file not yet summarized goes by its file name; TakeSummary sends HelpersChanged once its
// language name may be known.
std::vector<THelperLanguage> TLanguagesDock::Helpers() const
{
    std::vector<THelperLanguage> helpers;
    if (!folder_)
        return helpers;
    const std::string current = NameOf(state_.CustomPath());
    for (const TRow& row : rows_) {
        if (row.file.name == current || !row.error.isEmpty() || !helperNames_.count(row.file.name))
            continue;
        const QString name = row.summary && !row.summary->languageName.empty()
                                 ? QString::fromStdString(row.summary->languageName)
                                 : ShownFileName(row.file.name);
        helpers.push_back(THelperLanguage{row.file, name});
    }
    return helpers;
}

// Handles a tick set or cleared by the user. Changes made while filling, in other columns or on
// rows without a tick box are passed over.
void TLanguagesDock::ItemChanged(QTreeWidgetItem* item, int column)
{
    if (filling_ || column != kLanguageColumn || !folder_)
        return;
    const int index = list_->indexOfTopLevelItem(item);
    if (index < 0 || index >= static_cast<int>(rows_.size()) || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    const std::string& name = rows_[static_cast<std::size_t>(index)].file.name;
    const bool ticked = item->checkState(kLanguageColumn) == Qt::Checked;
    // itemChanged also comes for changes other than the tick; when the set already agrees, nothing
    // is stored or reported.
    if (ticked == (helperNames_.count(name) != 0))
        return;
    if (ticked)
        helperNames_.insert(name);
    else
        helperNames_.erase(name);
    // The whole set is stored, so ticks of files that are not in the folder at the moment are
    // kept.
    settings_.SetHelperLanguages(folder_->Folder(), std::vector<std::string>(helperNames_.begin(), helperNames_.end()));
    emit HelpersChanged();
}

// Only reports the path. The list itself changes later, when the document tells of its new file.
void TLanguagesDock::Choose(QTreeWidgetItem* item)
{
    const int index = list_->indexOfTopLevelItem(item);
    if (index < 0 || index >= static_cast<int>(rows_.size()))
        return;
    const TRow& row = rows_[static_cast<std::size_t>(index)];
    // Its row already says that it cannot be read.
    if (!row.error.isEmpty() || row.file.name == NameOf(state_.CustomPath()))
        return;
    emit TranslationChosen(row.file.path);
}

}  // namespace glossator::ui
