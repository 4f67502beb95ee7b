// The window's machine translation: suggestions for the current message
// from the reference and the helper languages, pre-translating the New
// messages, the translation's language where its files do not tell it, and
// the translation memory's file.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <set>

#include "language/language_tag.h"
#include "language/translation_language.h"
#include "machine/machine_language.h"
#include "memory/memory_feed.h"
#include "memory/memory_path.h"
#include "ui/Glossator_Main.h"
#include "ui/concordance_dialog.h"
#include "ui/dialogs.h"
#include "ui/helper_texts.h"
#include "ui/machine_service.h"
#include "ui/memory_service.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/suggestions_panel.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

namespace {

// The settings hold one map under this key, from the translation's path to a language tag such as
// "es".
const QString kChosenLanguages = QStringLiteral("Machine/Languages");

// The language the user chose for a translation, by its path; empty for none.
std::string ChosenLanguage(const std::string& customPath)
{
    // A missing map, a missing path and an unreadable value each end in an empty string, so no
    // step needs a check. The path is compared as plain text: another spelling of the same file
    // finds nothing.
    return QSettings().value(kChosenLanguages).toMap().value(QString::fromStdString(customPath)).toString().toStdString();
}

}  // namespace

// Creates the service, the shortcuts for machine suggestions and the progress strip. It must run
// before BuildLayout, because LayOutMemos places PNL_PreTranslation.
void TFRM_Glossator::SetUpMachine()
{
    SetMachineService(new TMachineService(std::string(kApertiumModeFolder)));
    // The digits go on where the memory's suggestions end. If kMost were 5 and kMostMachine 2,
    // Ctrl+6 and Ctrl+7 would insert the suggestions with index 5 and 6. The two constants may add
    // up to 9 at most, as there is no digit key beyond.
    for (int n = TSuggestionsPanel::kMost + 1; n <= TSuggestionsPanel::kMost + TSuggestionsPanel::kMostMachine; ++n) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n)), this);
        connect(shortcut, &QShortcut::activated, this, [this, n] { InsertSuggestion(n - 1); });
    }
    PNL_PreTranslation = new QWidget(this);
    LBL_PreTranslation = new QLabel(PNL_PreTranslation);
    BTN_CancelPreTranslation = new QPushButton(tr("Cancel"), PNL_PreTranslation);
    auto* line = new QHBoxLayout(PNL_PreTranslation);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(LBL_PreTranslation, 1);
    line->addWidget(BTN_CancelPreTranslation);
    // Reads machine_ at the click, so the button still works after SetMachineService has put in
    // another service.
    connect(BTN_CancelPreTranslation, &QPushButton::clicked, this, [this] { machine_->CancelPreTranslation(); });
    PNL_PreTranslation->hide();
}

// Takes ownership of the service, which must not be null or the one already held, since that one
// is deleted first. The old connections vanish with the old object, so both signals are connected
// anew, and a new service may again report one failure.
void TFRM_Glossator::SetMachineService(TMachineService* service)
{
    delete machine_;
    machine_ = service;
    machine_->setParent(this);
    machineReported_ = false;
    connect(machine_, &TMachineService::Failed, this, [this](const QString& message) {
        if (machineReported_)
            return;
        // Set before the dialog opens: a dialog can let further events in, and a second failure
        // arriving then must not open another.
        machineReported_ = true;
        dialogs_.Error(this, tr("The machine translation does not work; the editor works on without it.\n\n%1")
                                 .arg(message));
    });
    // The pairs come once the window is up: the current message's suggestions then.
    connect(machine_, &TMachineService::PairsFound, this, [this] { RequestMachineSuggestions(CurrentRow()); });
}

TMachineService& TFRM_Glossator::Machine() const noexcept
{
    return *machine_;
}

// Combines what the files tell with the user's stored choice for this path. An empty result means
// the language is unknown, and the callers test for it.
std::string TFRM_Glossator::MachineLanguage() const
{
    return MachineTargetLanguage(CluesOf(state_), ChosenLanguage(state_.CustomPath()));
}

// Asks for machine suggestions for a grid row; the answer comes later through the callback. The
// ticket is raised before any early return, so a row with nothing to ask also outdates earlier
// answers: if row A got ticket 4 and the next call makes it 5, A's answer is dropped. Old
// suggestions are cleared at once.
void TFRM_Glossator::RequestMachineSuggestions(int row)
{
    const unsigned ticket = ++machineTicket_;
    PNL_Suggestions->ShowMachine({});
    // A grid row is not a table index, so it is translated first; -1 stands for no message.
    const int position = row >= 0 ? GridModel()->TablePosition(row) : -1;
    if (position < 0 || !machine_->PairsKnown() || state_.CustomPath().empty())
        return;
    const std::string target = MachineLanguage();
    if (target.empty())
        return;
    const std::string_view held = state_.LST_MsgOriginale().Entries()[static_cast<std::size_t>(position)].message.Text;
    // A text the memo shows only in part is no sentence to translate.
    if (held.empty() || held.size() > TTranslationMemo::kLongestShownWhole)
        return;
    const std::string reference(held);
    std::vector<TMachineService::Request> requests;
    std::set<std::string> pairs;
    // Queues a text unless its language is the target's own, ignoring region, or no installed pair
    // fits. The set admits each pair once, so the first text asked for a pair wins.
    const auto ask = [&](const std::string& source, const std::string& text) {
        if (PrimaryLanguage(source) == PrimaryLanguage(target))
            return;
        const std::optional<ApertiumPair> pair = PairBetween(machine_->Pairs(), source, target);
        if (pair && pairs.insert(pair->name).second)
            requests.push_back({*pair, text, reference});
    };
    // The reference goes first, so a helper in the same language cannot take its place.
    ask(MachineSourceLanguage(CluesOf(state_)), reference);
    // A helper in a language the machine translates from: Catalan from Spanish.
    for (int i = 0; i < PNL_HelperTexts->Count(); ++i) {
        const std::optional<QString> text = PNL_HelperTexts->Text(i);
        if (!text || text->isEmpty())
            continue;
        // Only the helper's name and file name serve as clues here; where they give no tag, the
        // helper is passed over.
        LanguageClues clues;
        clues.languageName = PNL_HelperTexts->Name(i).toStdString();
        clues.fileName = PNL_HelperTexts->File(i).name;
        const std::string tag = TranslationLanguageTag(clues);
        if (!tag.empty())
            ask(tag, text->toStdString());
    }
    if (requests.empty())
        return;
    machine_->Suggest(std::move(requests), state_.FileKind(), state_.Endings(),
                      [this, ticket](std::vector<MachineSuggestion> suggestions) {
                          // Only the answer for the row still shown.
                          if (ticket == machineTicket_)
                              PNL_Suggestions->ShowMachine(std::move(suggestions));
                      });
}

// Works in stages that outlast this call: gather the New messages, let the memory name its exact
// matches, have the machine translate the rest, then write the results into the table. The visible
// strip marks a run in progress and blocks a second one.
void TFRM_Glossator::PreTranslate()
{
    Guarded([this] {
        if (!SGR_FileUtente->isEnabled() || state_.ReadOnly() || PNL_PreTranslation->isVisible())
            return;
        if (!machine_->PairsKnown())
            machine_->WaitForIdle();  // the pairs are found in a moment
        // Delivers what is already queued for the service now, instead of at the next pass of the
        // event loop, so that the pairs found while waiting are there for the lines below.
        QCoreApplication::sendPostedEvents(machine_);
        std::string target = MachineLanguage();
        if (target.empty()) {
            // The dialog stores its choice in the settings, so the language is read again
            // afterwards. If it is still empty, for instance after a cancel, the run ends.
            ChooseTranslationLanguage();
            target = MachineLanguage();
            if (target.empty())
                return;
        }
        const std::string source = MachineSourceLanguage(CluesOf(state_));
        const std::optional<ApertiumPair> pair = PairBetween(machine_->Pairs(), source, target);
        if (!pair) {
            dialogs_.Error(this, tr("No machine translation from %1 into %2 is installed. Apertium's packages "
                                    "give the pairs: apertium-eng-spa translates English into Spanish, for example.")
                                     .arg(QString::fromStdString(source), QString::fromStdString(target)));
            return;
        }
        // Puts the text still being edited into the table before the New messages are gathered
        // from it.
        CommitEdit();
        std::vector<TMemoryService::FillQuery> queries = TMemoryService::NewMessages(state_);
        if (queries.empty())
            return;
        LBL_PreTranslation->setText(tr("Pre-translating %Ln New messages\u2026", nullptr, static_cast<int>(queries.size())));
        PNL_PreTranslation->show();
        // Remembers which file the positions belong to; the last callback compares it with the
        // current value.
        const unsigned generation = fileGeneration_;
        // The memory's exact matches first: those messages are Fill from memory's.
        auto translate = [this, generation, pair = *pair, queries](std::vector<TranslationEdit::NewText> matched) {
            // With queries at positions 3, 7 and 9 and a memory match at 7, the machine gets only
            // 3 and 9.
            std::set<int> inMemory;
            for (const auto& text : matched)
                inMemory.insert(text.position);
            std::vector<TMachineService::PreTranslation> texts;
            for (const auto& query : queries)
                if (!inMemory.count(query.position))
                    texts.push_back({query.position, query.source});
            machine_->PreTranslate(
                pair, std::move(texts), state_.FileKind(),
                [this](int done, int of) {
                    LBL_PreTranslation->setText(tr("Pre-translating: %1 of %2 messages\u2026").arg(done).arg(of));
                },
                [this, generation](std::vector<TranslationEdit::NewText> translated, bool cancelled) {
                    // Comes before every return below, since a strip left visible would block the
                    // next run.
                    PNL_PreTranslation->hide();
                    // After another file was loaded, the positions would point into a different
                    // table, so the results are dropped.
                    if (cancelled || generation != fileGeneration_)
                        return;
                    // What was typed meanwhile stays.
                    const auto& now = state_.LST_MsgUtente().Entries();
                    // Using position as an index is sound only because the generation was compared
                    // above. Messages that are no longer New in the table are taken out.
                    std::erase_if(translated, [&now](const TranslationEdit::NewText& text) {
                        return now[static_cast<std::size_t>(text.position)].message.Status != msNew;
                    });
                    if (translated.empty())
                        return;
                    Guarded([&] {
                        CommitEdit();
                        state_.Edit(TranslationEdit::Fill(std::move(translated), CheckId::MachineTranslated));
                        LoadRow(CurrentRow());
                    });
                });
        };
        // Once the memory has reported a failure it is not asked again: the empty list of matches
        // sends all queries to the machine.
        if (memoryReported_)
            translate({});
        else
            memory_->Fill(queries, target, std::move(translate));
    });
}

// Stores a language for the current custom path, so it does nothing while there is no path.
// PreTranslate also calls it when the language is unknown.
void TFRM_Glossator::ChooseTranslationLanguage()
{
    Guarded([this] {
        if (state_.CustomPath().empty())
            return;
        // The languages the machine translates into, and the one now used.
        QStringList items;
        // Several pairs can lead into one language; the set keeps the list to one item for each
        // target tag.
        std::set<std::string> seen;
        for (const ApertiumPair& pair : machine_->Pairs())
            if (seen.insert(pair.targetTag).second)
                items << QStringLiteral("%1 %2").arg(
                    QString::fromStdString(pair.targetTag),
                    QLocale::languageToString(QLocale(QString::fromStdString(pair.targetTag)).language()));
        const QString now = QString::fromStdString(MachineLanguage());
        int current = 0;
        // An item has the form "es Spanish", so the part before the first space is its tag. If the
        // present language is not in the list, the first item stays selected.
        for (int i = 0; i < items.size(); ++i)
            if (items[i].section(QLatin1Char(' '), 0, 0) == now)
                current = i;
        const std::optional<QString> chosen =
            dialogs_.ChooseItem(this, tr("Translation language"),
                                tr("The language of %1, for the machine translation (a language tag such as es or pt-BR):")
                                    .arg(QString::fromStdString(state_.CustomPath())),
                                items, current);
        if (!chosen)
            return;
        // Cuts the tag from "es Spanish"; an answer without a space is taken whole. CanonicalTag
        // gives an empty string for what it does not accept, and nothing is stored then.
        const std::string tag = CanonicalTag(chosen->section(QLatin1Char(' '), 0, 0).toStdString());
        if (tag.empty()) {
            dialogs_.Error(this, tr("\"%1\" is no language tag.").arg(*chosen));
            return;
        }
        QSettings settings;
        // The map is stored as one value, so it is read, extended and written back whole; writing
        // only the new entry would lose the choices for other files.
        QVariantMap chosenLanguages = settings.value(kChosenLanguages).toMap();
        chosenLanguages.insert(QString::fromStdString(state_.CustomPath()), QString::fromStdString(tag));
        settings.setValue(kChosenLanguages, chosenLanguages);
        RequestMachineSuggestions(CurrentRow());
    });
}

// Replaces the memory service by one on another file. A cancelled dialog, an empty path or the
// path already in use changes nothing, so an open concordance stays open then.
void TFRM_Glossator::ChooseMemoryFile()
{
    Guarded([this] {
        const std::optional<QString> path =
            dialogs_.MemoryFile(this, QString::fromStdString(memory_->Path()));
        if (!path || path->isEmpty() || path->toStdString() == memory_->Path())
            return;
        QSettings().setValue(QStringLiteral("Memory/Path"), *path);
        // The concordance searched the old memory.
        delete DLG_Concordance;
        // Cleared at once, so that no later code can reach the deleted dialog through this
        // pointer.
        DLG_Concordance = nullptr;
        delete memory_;
        memory_ = new TMemoryService(path->toStdString(), this);
        // The old connection went with the old service, so the new one needs its own.
        connect(memory_, &TMemoryService::Failed, this, &TFRM_Glossator::ReportMemoryFailure);
        // Lets the new memory report a failure of its own, and makes PreTranslate ask the memory
        // again.
        memoryReported_ = false;
        RequestSuggestions(CurrentRow());
    });
}

}  // namespace glossator::ui
