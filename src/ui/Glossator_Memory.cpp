// The window's use of the translation memory: suggestions for the current
// message, what a save adds, filling new messages, the concordance.
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QShortcut>
#include <QTextCursor>

#include "memory/memory_feed.h"
#include "memory/memory_path.h"
#include "ui/Glossator_Main.h"
#include "ui/concordance_dialog.h"
#include "ui/dialogs.h"
#include "ui/memory_service.h"
#include "ui/message_grid_view.h"
#include "ui/message_grid_model.h"
#include "ui/suggestions_panel.h"
#include "ui/translation_memo.h"
#include "ui/window_glossary.h"

namespace glossator::ui {

namespace {

// The memory's file: the setting, else the default one.
std::string MemoryPathSetting()
{
    // A missing setting and an empty one both read as an empty string, so both lead to the default
    // file.
    const QString path = QSettings().value(QStringLiteral("Memory/Path")).toString();
    return path.isEmpty() ? DefaultMemoryPath() : path.toStdString();
}

}  // namespace

void TFRM_Glossator::SetUpMemory()
{
    // The service, then the panel, then the connection: the failure handler clears the panel, so
    // the panel has to exist before a failure can reach it.
    memory_ = new TMemoryService(MemoryPathSetting(), this);
    PNL_Suggestions = new TSuggestionsPanel(Panel2);
    connect(memory_, &TMemoryService::Failed, this, &TFRM_Glossator::ReportMemoryFailure);
    // After the memory, whose thread its requests use.
    glossary_ = new TWindowGlossary(*this, dialogs_);
    for (int n = 1; n <= TSuggestionsPanel::kMost; ++n) {
        // The key codes of the digits follow one another, so n = 3 gives Ctrl+3, which inserts the
        // suggestion with index 2. This holds only while kMost is 9 or less.
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n)), this);
        connect(shortcut, &QShortcut::activated, this, [this, n] { InsertSuggestion(n - 1); });
    }
    auto* concordance = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this);
    connect(concordance, &QShortcut::activated, this, &TFRM_Glossator::ShowConcordance);
}

// Valid only after SetUpMemory has created the service.
TMemoryService& TFRM_Glossator::Memory() const noexcept
{
    return *memory_;
}

// An empty result means that the language is not known; suggestions and filling then ask the
// memory for nothing.
std::string TFRM_Glossator::MemoryLanguage() const
{
    return TargetLanguageOf(state_);
}

void TFRM_Glossator::ReportMemoryFailure(const QString& message)
{
    // The panel is cleared at each failure, the message shown only at the first.
    PNL_Suggestions->Clear();
    if (memoryReported_)
        return;
    // Set before the dialog opens, so that a failure reported while it is open does not bring up a
    // second one.
    memoryReported_ = true;
    dialogs_.Error(this, tr("The translation memory cannot be used; the editor works on without it.\n\n%1")
                             .arg(message));
}

void TFRM_Glossator::RequestSuggestions(int row)
{
    RequestMachineSuggestions(row);
    // Raised before the early return, so that moving to a row that asks for nothing also makes the
    // pending answer stale. If one row took ticket 5 and the next took 6, the first answer finds 5
    // against 6 and is dropped.
    const unsigned ticket = ++suggestionTicket_;
    const int position = row >= 0 ? GridModel()->TablePosition(row) : -1;
    // The position is tested before it serves as an index; without one the language is not even
    // looked up.
    const std::string language = position >= 0 ? MemoryLanguage() : std::string();
    // A text the memo shows only in part has no match worth a search of the memory.
    if (position < 0 || language.empty() ||
        state_.LST_MsgOriginale().Entries()[static_cast<std::size_t>(position)].message.Text.size() >
            TTranslationMemo::kLongestShownWhole) {
        PNL_Suggestions->Clear();
        return;
    }
    // A copy, because the answer comes later and the panel needs the source the matches were
    // sought for.
    const std::string source(state_.LST_MsgOriginale().Entries()[static_cast<std::size_t>(position)].message.Text);
    memory_->Suggest(source, language, MemoryKeyOf(state_, position),
                     [this, ticket, source](std::vector<MemoryMatch> matches) {
                         // Only the answer for the row still shown.
                         if (ticket == suggestionTicket_)
                             PNL_Suggestions->ShowMatches(std::move(matches), QString::fromStdString(source));
                     });
}

// n counts from 0. Nothing happens when the panel has no such suggestion or the memo cannot be
// edited.
void TFRM_Glossator::InsertSuggestion(int n)
{
    const std::optional<std::string> text = PNL_Suggestions->TextOf(n);
    if (!text || !MEM_Utente->isEnabled() || MEM_Utente->isReadOnly())
        return;
    // As if typed: the memo holds it until Enter stores it.
    MEM_Utente->setFocus();
    // Replacing the selected document through a cursor is a single step for undo, whereas setting
    // the memo's text anew would clear the undo history.
    QTextCursor cursor(MEM_Utente->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromStdString(*text));
    MEM_Utente->setTextCursor(cursor);
}

void TFRM_Glossator::RememberSaved()
{
    const std::string path = state_.CustomPath();
    // Only the file's name goes in, without its folder: /work/French.isl is passed as French.isl.
    MemoryFeed feed = FeedOf(state_, QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    if (!feed.segments.empty())
        memory_->Remember(std::move(feed.segments));
}

// Works in two halves: the first gathers the new messages and asks the memory, the second stores
// the texts when the answer comes. The user can go on editing, or open another file, between the
// two.
void TFRM_Glossator::FillFromMemory()
{
    Guarded([this] {
        if (!SGR_FileUtente->isEnabled() || state_.ReadOnly())
            return;
        const std::string language = MemoryLanguage();
        if (language.empty()) {
            dialogs_.Error(this, tr("The translation's language cannot be told from its files, so the "
                                    "translation memory has nothing for it."));
            return;
        }
        // What is still in the memo has to reach the state first, or the message being typed could
        // count as new.
        CommitEdit();
        std::vector<TMemoryService::FillQuery> queries = TMemoryService::NewMessages(state_);
        // The generation at the time of asking; the answer is used only if it is still the same.
        const unsigned generation = fileGeneration_;
        memory_->Fill(std::move(queries), language, [this, generation](std::vector<TranslationEdit::NewText> texts) {
            // Another file came meanwhile: the positions are not its.
            if (generation != fileGeneration_ || texts.empty())
                return;
            // The answer may come after the outer guarded call has returned, so it needs a guard
            // of its own.
            Guarded([&] {
                // The user may have typed while waiting; that text is stored before the fill is
                // applied.
                CommitEdit();
                state_.Edit(TranslationEdit::Fill(std::move(texts), CheckId::FromMemory));
                // Reloads the current row, whose own text may be among those just filled.
                LoadRow(CurrentRow());
            });
        });
    });
}

void TFRM_Glossator::ShowConcordance()
{
    // Created at the first use and then kept, so the last search is still there when the dialog is
    // shown again.
    if (!DLG_Concordance)
        DLG_Concordance = new TConcordanceDialog(*memory_, this);
    // Set each time, as another file may be open by now, and before the search, which reads the
    // language from the dialog's box.
    DLG_Concordance->SetLanguage(MemoryLanguage());
    // The words selected in a memo are the likely search.
    QString selected = MEM_Utente->textCursor().selectedText();
    if (selected.isEmpty())
        selected = MEM_Originale->textCursor().selectedText();
    DLG_Concordance->show();
    DLG_Concordance->raise();
    DLG_Concordance->activateWindow();
    DLG_Concordance->EDT_Search->setFocus();
    // With nothing but blanks selected, the dialog keeps its former search.
    if (!selected.trimmed().isEmpty())
        DLG_Concordance->Search(selected.trimmed());
}

}  // namespace glossator::ui
