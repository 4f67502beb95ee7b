/*
 * Ties one window's memo, message grid and document to a shared Speller. A change of file or of
 * the picked dictionary goes through UseDictionary, which drops the current speller and has the
 * pool read the wanted one; Loaded then passes it to SetSpeller, which hands it to the document,
 * the highlighter and the action together. Small checks of the rows in view run on the window's
 * thread behind a timer, while the whole file is examined in the pool. Worker code touches no
 * widget or document: it posts its results back as queued calls. A request number discards late
 * dictionaries, and a shared cancel flag stops a check that no longer counts.
 */
#include "ui/window_spelling.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <mutex>

#include "language/translation_language.h"
#include "platform/text_codec.h"
#include "translation/translation_state.h"
#include "ui/Glossator_Main.h"
#include "ui/message_grid_model.h"
#include "ui/grid_pair.h"
#include "ui/message_grid_view.h"
#include "ui/spelling_highlighter.h"
#include "ui/translation_memo.h"
#include "ui/window_settings.h"

namespace glossator::ui {

namespace {

// Results go to the document in batches of this many messages, so that the
// window shows them as they come and never waits long for one batch.
constexpr std::size_t kResultsBatch = 400;

// A suggestion in place of a word typed with an access key keeps the key
// where it stood, when the suggestion is as long.
QString WithAccessKey(const QString& typed, QString suggestion)
{
    // Typed "Sa&ev" has its key at 2, so "Save" becomes "Sa&ve". When the suggestion is shorter
    // than the key's place, it goes in without a key.
    const int key = typed.indexOf(QLatin1Char('&'));
    if (key >= 0 && key <= suggestion.size())
        suggestion.insert(key, QLatin1Char('&'));
    return suggestion;
}

// Dictionaries are read once a run, for every window: a speller is safe to
// share, and the words a user adds belong to all of them.
std::shared_ptr<Speller> ReadSpeller(const SpellingDictionary& dictionary)
{
    // The lock is held while a dictionary is read, so two windows asking for the same one read it
    // once. If reading throws, the map keeps an empty pointer and the next call tries again.
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<Speller>> read;
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<Speller>& held = read[dictionary.wordsPath];
    if (!held)
        held = std::make_shared<Speller>(dictionary, PersonalWordsPath(dictionary));
    return held;
}

}  // namespace

TWindowSpelling::TWindowSpelling(TFRM_Glossator& window, TranslationState& state, const TWindowSettings& settings)
    : QObject(&window), window_(window), state_(state), settings_(settings)
{
    // With one thread, dictionary loads and whole-file checks run one after the other, in the
    // order they were started.
    pool_.setMaxThreadCount(1);
    status_ = new QLabel(&window);
    status_->setObjectName(QStringLiteral("LBL_Spelling"));
    status_->hide();
    // Never wider than the strip gives it, as the kind notice beside it.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    checkAction_ = new QAction(tr("Check spelling"), this);
    checkAction_->setShortcut(QKeySequence(Qt::Key_F7));
    checkAction_->setToolTip(tr("Check the spelling of every done and modified message (F7)"));
    checkAction_->setEnabled(false);
    dictionaryMenu_ = new QMenu(tr("Spelling dictionary"), &window);
    connect(dictionaryMenu_, &QMenu::aboutToShow, this, &TWindowSpelling::FillDictionaryMenu);
    connect(checkAction_, &QAction::triggered, this, &TWindowSpelling::CheckWholeFile);
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F7), &window);
    connect(shortcut, &QShortcut::activated, checkAction_, &QAction::trigger);

    highlighter_ = new TSpellingHighlighter(window.MEM_Utente->document());
    // Asked anew at each use, because the answer depends on the current row and on the document's
    // state. The context returned early is left as constructed.
    highlighter_->ContextOfRow = [this] {
        TSpellingHighlighter::Context context;
        const int row = window_.CurrentRow();
        // A text shown in part is not checked as typed: "Check spelling" checks it whole.
        if (window_.GridModel()->TablePosition(row) < 0 || state_.ReadOnly() || window_.MEM_Utente->ShowingPart())
            return context;
        context.kind = state_.FileKind();
        context.reference = window_.GridModel()->ReferenceTextBytes(row);
        // Words the reference holds are accepted: of a reference of megabytes, those of its start.
        context.reference.resize(Utf8CutLength(context.reference, TTranslationMemo::kLongestShownWhole));
        // A pointer to the document's own list and not a copy, so a word ignored later is seen at
        // the next highlighting.
        context.ignored = &state_.IgnoredWords();
        return context;
    };
    window.MEM_Utente->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window.MEM_Utente, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // The menu owns the suggestion actions and must live until exec returns; the unique_ptr
        // then deletes them together.
        const std::unique_ptr<QMenu> menu = MemoMenu(position);
        menu->exec(window_.MEM_Utente->viewport()->mapToGlobal(position));
    });

    // The rows on show are checked once the view settles.
    visibleCheck_.setSingleShot(true);
    // Starting a running timer sets it back, so a quick scroll through many rows ends in one
    // check, 30 ms after the last move.
    visibleCheck_.setInterval(30);
    connect(&visibleCheck_, &QTimer::timeout, this, &TWindowSpelling::CheckVisibleRows);
    connect(window.SGR_FileUtente, &TMessageGridView::TopRowChanged, this, &TWindowSpelling::ScheduleVisibleCheck);
    connect(window.GridModel(), &QAbstractItemModel::modelReset, this, &TWindowSpelling::ScheduleVisibleCheck);
    connect(window.GridModel(), &QAbstractItemModel::layoutChanged, this, &TWindowSpelling::ScheduleVisibleCheck);
    // The new row brings another reference text, whose words are accepted, so the underlines are
    // worked out again.
    connect(&window.Grids(), &TGridPair::CurrentRowChanged, this, [this] {
        highlighter_->rehighlight();
        ScheduleVisibleCheck();
    });

    // Filled before listening begins, since FileChanged looks for its dictionary in this list. It
    // is read once per window, so a dictionary installed later is not in it.
    installed_ = InstalledDictionaries();
    state_.AddListener(this);
}

TWindowSpelling::~TWindowSpelling()
{
    // Set before the wait, so that a running check stops at its next message. A dictionary being
    // read does not look at the flag and is waited for to its end.
    cancel_->store(true);
    pool_.waitForDone();
    // Must come before the highlighter is deleted, because HistoryChanged uses it.
    state_.RemoveListener(this);
    // The memo may highlight again while the window goes; not with this gone.
    delete highlighter_;
    state_.SetSpellingCheck(nullptr);
}

// ---------------------------------------------------------------- the dictionary

std::optional<SpellingDictionary> TWindowSpelling::WantedDictionary(std::string& missingPackage) const
{
    // The user's pick wins while it is installed. A pick that is no longer installed falls through
    // to the translation's language, as does no pick at all. The package is named only when the
    // language is known and no dictionary serves it.
    const std::string picked = settings_.SpellingDictionary(state_.CustomPath());
    for (const SpellingDictionary& dictionary : installed_)
        if (dictionary.name == picked)
            return dictionary;
    const std::string tag = TranslationLanguageTag(CluesOf(state_));
    if (tag.empty())
        return std::nullopt;
    std::optional<SpellingDictionary> found = DictionaryForTag(installed_, tag);
    if (!found)
        missingPackage = DictionaryPackage(tag);
    return found;
}

void TWindowSpelling::FileChanged()
{
    UseDictionary();
}

void TWindowSpelling::UseDictionary()
{
    const bool open = !state_.CustomPath().empty() && !state_.LST_MsgUtente().Empty();
    std::string missingPackage;
    const std::optional<SpellingDictionary> wanted = open ? WantedDictionary(missingPackage) : std::nullopt;
    const std::string name = wanted ? wanted->name : std::string();
    // The same dictionary in use or on its way is kept, so another file in the same language costs
    // no new load; only the check is handed back if the document has none. After a failed load
    // neither condition holds, and the dictionary is tried again.
    if (!name.empty() && name == wantedName_ && (speller_ || loading_)) {
        if (speller_ && !state_.HasSpellingCheck())
            state_.SetSpellingCheck(check_);
        return;
    }
    wantedName_ = name;
    // What was asked before, loading or checking, no longer counts.
    ++request_;
    loading_ = false;
    cancel_->store(true);
    // The running check holds the old flag, which stays true for good. Later checks get a fresh
    // one; resetting the old flag instead could let a cancelled check go on.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // The old speller goes at once, so nothing is checked with the former dictionary while the new
    // one loads.
    SetSpeller(nullptr);
    if (!wanted) {
        ShowStatus(missingPackage.empty()
                       ? QString()
                       : tr("no spelling dictionary: install %1").arg(QString::fromStdString(missingPackage)));
        return;
    }
    // Reading a dictionary takes a while: the window goes on meanwhile.
    const int request = request_;
    loading_ = true;
    ShowStatus(tr("loading the dictionary %1…").arg(QString::fromStdString(name)));
    const SpellingDictionary dictionary = *wanted;
    // Works on its own copy of the dictionary's description, as the locals here are gone by the
    // time it runs. Exceptions are caught inside, since they must not leave a pool task, and their
    // text travels to Loaded as the error.
    pool_.start([this, request, dictionary] {
        std::shared_ptr<Speller> speller;
        QString error;
        try {
            speller = ReadSpeller(dictionary);
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }
        QMetaObject::invokeMethod(
            this, [this, request, speller, error] { Loaded(request, speller, error); }, Qt::QueuedConnection);
    });
}

void TWindowSpelling::Loaded(int request, std::shared_ptr<Speller> speller, const QString& error)
{
    // If request 3 is still loading when another dictionary is wanted, request_ becomes 4 and the
    // answer to 3 is dropped here. ReadSpeller still holds that speller for later use.
    if (request != request_)
        return;  // another dictionary was asked for since
    loading_ = false;
    if (!speller) {
        ShowStatus(error);
        return;
    }
    SetSpeller(std::move(speller));
}

// The one place where the speller changes, so that the document's check, the underlines and the
// action stay in step. Null switches them off; the status text is then left to the caller, who
// knows the reason.
void TWindowSpelling::SetSpeller(std::shared_ptr<Speller> speller)
{
    speller_ = std::move(speller);
    check_ = speller_ ? std::make_shared<const SpellingCheck>(speller_) : nullptr;
    state_.SetSpellingCheck(check_);
    highlighter_->SetSpeller(speller_);
    checkAction_->setEnabled(speller_ != nullptr);
    if (speller_) {
        ShowStatus(QString());
        ScheduleVisibleCheck();
    }
}

void TWindowSpelling::ShowStatus(const QString& text)
{
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

void TWindowSpelling::ChooseDictionary(const std::string& name)
{
    if (state_.CustomPath().empty())
        return;
    // Stored first, because UseDictionary reads the pick back from the settings. An empty name
    // removes the stored pick.
    settings_.SetSpellingDictionary(state_.CustomPath(), name);
    UseDictionary();
}

void TWindowSpelling::FillDictionaryMenu()
{
    // Built again at each opening, as the pick belongs to the file now open. When the picked
    // dictionary is not installed, no entry is ticked.
    dictionaryMenu_->clear();
    auto* group = new QActionGroup(dictionaryMenu_);
    const std::string picked = settings_.SpellingDictionary(state_.CustomPath());
    QAction* byLanguage = dictionaryMenu_->addAction(tr("The translation's language"));
    byLanguage->setCheckable(true);
    byLanguage->setChecked(picked.empty());
    group->addAction(byLanguage);
    connect(byLanguage, &QAction::triggered, this, [this] { ChooseDictionary({}); });
    dictionaryMenu_->addSeparator();
    for (const SpellingDictionary& dictionary : installed_) {
        QAction* action = dictionaryMenu_->addAction(QString::fromStdString(dictionary.name));
        action->setCheckable(true);
        action->setChecked(dictionary.name == picked);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, name = dictionary.name] { ChooseDictionary(name); });
    }
    dictionaryMenu_->setEnabled(!state_.CustomPath().empty());
}

void TWindowSpelling::AddCommands(QMenu& menu)
{
    menu.addSeparator();
    // The menu does not take ownership of the action or the submenu, so both outlive the
    // short-lived menus they are added to.
    menu.addAction(checkAction_);
    menu.addMenu(dictionaryMenu_);
}

// ---------------------------------------------------------------- checks

void TWindowSpelling::ScheduleVisibleCheck()
{
    if (speller_)
        visibleCheck_.start();
}

void TWindowSpelling::CheckVisibleRows()
{
    if (!speller_)
        return;
    const TMessageGridModel* model = window_.GridModel();
    const int top = window_.SGR_FileUtente->TopRow();
    // One row more than the view counts: with top 10 and 20 visible, rows 10 to 30 are looked at.
    // Rows without a message have a negative position and are left out.
    const int rows = window_.SGR_FileUtente->VisibleRowCount() + 1;
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(rows) + 1);
    for (int row = std::max(top, 0); row < top + rows; ++row)
        if (const int position = model->TablePosition(row); position >= 0)
            positions.push_back(position);
    // The current row may be scrolled out of view while the memo still shows its text.
    if (const int current = model->TablePosition(window_.CurrentRow()); current >= 0)
        positions.push_back(current);
    // A text the memo shows only in part would hold the window: "Check spelling" checks it off this thread.
    const auto& custom = state_.LST_MsgUtente().Entries();
    std::erase_if(positions, [&](int position) {
        return custom[static_cast<std::size_t>(position)].message.Text.size() > TTranslationMemo::kLongestShownWhole;
    });
    state_.CheckSpelling(positions);
}

void TWindowSpelling::CheckWholeFile()
{
    // One whole-file check at a time; checking_ goes back to false in Checked, on the window's
    // thread.
    if (!check_ || checking_)
        return;
    OutsideCheckBatch batch = state_.SpellingBatch();
    if (batch.tasks.empty())
        return;
    checking_ = true;
    ShowStatus(tr("checking spelling…"));
    // The task holds its own batch and shares the check and the flag, so both stay alive even if
    // SetSpeller or UseDictionary replaces the members meanwhile.
    pool_.start([this, batch = std::move(batch), check = check_, cancel = cancel_] {
        const OutsideCheckContext context{batch.ignoredWords};
        std::vector<OutsideCheckResult> results;
        for (std::size_t i = 0; i < batch.tasks.size() && !cancel->load(); ++i) {
            const OutsideCheckTask& task = batch.tasks[i];
            results.push_back({task.position, task.translation,
                               check->Examine(batch.kind, task.reference, task.translation, context)});
            const bool last = i + 1 == batch.tasks.size();
            // With 1000 messages the batches hold 400, 400 and 200, and the third is marked last.
            // With 800 the second full batch is itself the last, so no empty one follows.
            if (results.size() == kResultsBatch || last) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation = batch.generation, results = std::move(results), last] {
                        Checked(generation, results, last);
                    },
                    Qt::QueuedConnection);
                // A moved-from vector has no promised content; clearing makes it a known empty one
                // for the next batch.
                results.clear();
            }
        }
        // A loop stopped early sends no last batch. Without this call checking_ would stay true
        // and no further whole-file check could start.
        if (cancel->load())
            QMetaObject::invokeMethod(this, [this] { Checked(0, {}, true); }, Qt::QueuedConnection);
    });
}

void TWindowSpelling::Checked(std::uint64_t generation, const std::vector<OutsideCheckResult>& results, bool last)
{
    state_.TakeSpellingResults(generation, results);
    if (!last)
        return;
    checking_ = false;
    // Clears the check's own notice only: by now the label may tell of a dictionary that is
    // loading or missing.
    if (status_->text() == tr("checking spelling…"))
        ShowStatus(QString());
}

// ---------------------------------------------------------------- the memo

void TWindowSpelling::HistoryChanged()
{
    // An ignored word taken back, or ignored again.
    highlighter_->rehighlight();
}

// Built in steps, returning early with what applies: the memo's own entries, then the spelling
// commands once a speller is in use, then the entries for a misspelt word under the position.
std::unique_ptr<QMenu> TWindowSpelling::MemoMenu(const QPoint& position)
{
    TTranslationMemo* memo = window_.MEM_Utente;
    std::unique_ptr<QMenu> menu(memo->createStandardContextMenu(position));
    if (!speller_)
        return menu;
    AddCommands(*menu);
    // The same context the highlighter uses, so that the menu offers help for the words that are
    // underlined.
    const TSpellingHighlighter::Context context = highlighter_->ContextOfRow();
    if (context.kind == fkNone)
        return menu;
    const QTextCursor at = memo->cursorForPosition(position);
    const QTextBlock block = at.block();
    // Spans are counted from the start of their block: position 47 in a block that begins at 40 is
    // 7.
    const int inBlock = at.position() - block.position();
    std::optional<TMisspeltSpan> hit;
    for (TMisspeltSpan& span : MisspeltSpans(*speller_, block.text(), context.kind, context.reference,
                                             state_.IgnoredWords()))
        if (inBlock >= span.start && inBlock <= span.start + span.length) {
            hit = std::move(span);
            break;
        }
    if (!hit)
        return menu;
    // Taken before anything is inserted. Putting each new action in front of this same entry keeps
    // them in the order of the added list.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    const QString typed = block.text().mid(hit->start, hit->length);
    const std::vector<std::string> suggestions = speller_->Suggestions(hit->word, 5);
    QList<QAction*> added;
    for (const std::string& suggestion : suggestions) {
        auto* action = new QAction(QString::fromStdString(suggestion), menu.get());
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        // Captured by value, as the hit and the block are gone when the menu is shown. Start and
        // length are those of the word as typed, with any access key inside it.
        connect(action, &QAction::triggered, this,
                [this, blockPosition = block.position(), start = hit->start, length = hit->length,
                 text = WithAccessKey(typed, QString::fromStdString(suggestion))] {
                    Replace(blockPosition, start, length, text);
                });
        added.append(action);
    }
    if (suggestions.empty()) {
        auto* none = new QAction(tr("(no suggestions)"), menu.get());
        none->setEnabled(false);
        added.append(none);
    }
    auto* addWord = new QAction(tr("Add to dictionary"), menu.get());
    connect(addWord, &QAction::triggered, this, [this, word = hit->word] {
        window_.Guarded([&] {
            // The word must be in the speller before the text is highlighted and checked again.
            // The speller is shared, so other windows using this dictionary accept the word too.
            speller_->AddToDictionary(word);
            highlighter_->rehighlight();
            // Every finding may name it: the rows are checked again as shown.
            state_.SetSpellingCheck(check_);
            ScheduleVisibleCheck();
        });
    });
    auto* ignore = new QAction(tr("Ignore in this file"), menu.get());
    ignore->setEnabled(!state_.ReadOnly());
    connect(ignore, &QAction::triggered, this, [this, word = hit->word] {
        // Ignoring is an edit of the document, unlike adding to the dictionary, so taking it back
        // comes through HistoryChanged.
        window_.Guarded([&] { state_.Edit(TranslationEdit::IgnoreWord(word)); });
        highlighter_->rehighlight();
    });
    added.append(addWord);
    added.append(ignore);
    for (QAction* action : added) {
        // Adding a word leaves the text alone, so it stays possible in a read-only memo. Testing
        // isEnabled first keeps entries that were disabled above from being switched on again.
        if (action != addWord)
            action->setEnabled(action->isEnabled() && !memo->isReadOnly());
        menu->insertAction(first, action);
    }
    menu->insertSeparator(first);
    return menu;
}

void TWindowSpelling::Replace(int blockPosition, int start, int length, QString suggestion)
{
    // As if typed: the memo's edit, stored when the row is left.
    QTextCursor cursor(window_.MEM_Utente->document());
    cursor.setPosition(blockPosition + start);
    // Keeping the anchor selects the word, and insertText replaces the selection as one undo step.
    // With the block at 40, start 5 and length 4, places 45 to 49 are replaced.
    cursor.setPosition(blockPosition + start + length, QTextCursor::KeepAnchor);
    cursor.insertText(suggestion);
    window_.MEM_Utente->setTextCursor(cursor);
}

}  // namespace glossator::ui
