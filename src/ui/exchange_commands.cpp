// Export and Import: the translation out to a translation platform's file and back.
#include <QFileInfo>
#include <QPushButton>
#include <QStringList>

#include "exchange/exchange_file.h"
#include "exchange/exchange_import.h"
#include "exchange/po_writer.h"
#include "exchange/xliff_writer.h"
#include "platform/atomic_file_writer.h"
#include "ui/Glossator_Main.h"
#include "ui/counted_text.h"
#include "ui/dialogs.h"
#include "ui/file_names.h"

namespace glossator::ui {

namespace {

// These are 1-based places in the list from ExchangeDialogFilters and must follow its order.
constexpr int kPoFilter = 1;
constexpr int kXliffFilter = 2;

// The first few keys, and how many more there are.
QString SomeKeys(const std::vector<std::string>& keys)
{
    // Seven keys show the first five and an ellipsis, five keys show all without one. The total is
    // in the sentence the caller puts around this text.
    constexpr std::size_t kShown = 5;
    QStringList shown;
    for (std::size_t i = 0; i < keys.size() && i < kShown; ++i)
        shown << QString::fromStdString(keys[i]);
    QString text = shown.join(QStringLiteral(", "));
    if (keys.size() > kShown)
        text += QStringLiteral(", …");
    return text;
}

}  // namespace

// The format written follows the filter the dialog returns, not the extension of the chosen name.
void TFRM_Glossator::BTN_ExportClick()
{
    Guarded([this] {
        CommitEdit();
        const QFileInfo custom(QString::fromStdString(state_.CustomPath()));
        TExchangeRequest request;
        request.save = true;
        request.filterIndex = exchangeFilter_;
        // Suggests the translation's own folder and name with the extension swapped.
        // completeBaseName drops only the last suffix, so "my.app.lng" becomes "my.app.po" with
        // the PO filter.
        request.fileName = custom.absolutePath() + QLatin1Char('/') + custom.completeBaseName() +
                           (exchangeFilter_ == kPoFilter ? QStringLiteral(".po") : QStringLiteral(".xlf"));
        const std::optional<TOpenAnswer> answer = dialogs_.ExchangeFile(this, request);
        if (!answer)
            return;
        // Any answer other than the XLIFF filter counts as PO, so the field stays 1 or 2. Export
        // and Import share it, and each opens its dialog with the format last used by either.
        exchangeFilter_ = answer->filterIndex == kXliffFilter ? kXliffFilter : kPoFilter;
        const ExchangeFile file = ExchangeFileOf(state_);
        const std::string content = exchangeFilter_ == kPoFilter ? WritePo(file, !state_.PreviousPath().empty())
                                                                 : WriteXliff(file);
        // The content is complete in memory before the target is touched, so a failure while
        // building it leaves an existing file as it was.
        WriteFileAtomically(ChosenFileName(answer->fileName), content);
    });
}

// The edit is applied before anything is reported: the closing message tells what happened and
// asks nothing.
void TFRM_Glossator::BTN_ImportClick()
{
    Guarded([this] {
        CommitEdit();
        TExchangeRequest request;
        request.filterIndex = exchangeFilter_;
        // Only the folder is passed here, without a file name as Export suggests.
        request.fileName = QFileInfo(QString::fromStdString(state_.CustomPath())).absolutePath();
        const std::optional<TOpenAnswer> answer = dialogs_.ExchangeFile(this, request);
        if (!answer)
            return;
        exchangeFilter_ = answer->filterIndex == kXliffFilter ? kXliffFilter : kPoFilter;
        // This throws when the name is ambiguous, which happens before the state is changed.
        const std::string path = ChosenFileName(answer->fileName);
        // Read whole first: a file that cannot be read changes nothing.
        ImportPlan plan = PlanImport(state_, ReadExchangeFile(path));
        // Counted before the move below, after which plan.edit.texts can no longer be relied on.
        // The two key lists are separate members of the plan and stay usable.
        const int imported = static_cast<int>(plan.edit.texts.size());
        // One edit, which one Undo takes back.
        state_.Edit(std::move(plan.edit));
        // An import with nothing skipped and no differing source ends without a message.
        if (plan.unknownKeys.empty() && plan.changedSources.empty())
            return;
        constexpr const char* kContext = "glossator::ui::TFRM_Glossator";
        QStringList lines;
        // CountedText has already replaced %Ln when arg runs, so %1 is the only marker left. Three
        // messages from "de.po" read "3 messages imported from de.po."
        lines << CountedText(
                     kContext, QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "%Ln message imported from %1."),
                     QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "%Ln messages imported from %1."),
                     imported)
                     .arg(QFileInfo(answer->fileName).fileName());
        if (!plan.unknownKeys.empty())
            lines << CountedText(kContext,
                                 QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator",
                                                     "%Ln key the original file lacks was skipped: %1"),
                                 QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator",
                                                     "%Ln keys the original file lacks were skipped: %1"),
                                 static_cast<int>(plan.unknownKeys.size()))
                         .arg(SomeKeys(plan.unknownKeys));
        if (!plan.changedSources.empty())
            lines << CountedText(kContext,
                                 QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator",
                                                     "%Ln source text differs from the original file's; "
                                                     "its translation was imported: %1"),
                                 QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator",
                                                     "%Ln source texts differ from the original file's; "
                                                     "their translations were imported: %1"),
                                 static_cast<int>(plan.changedSources.size()))
                         .arg(SomeKeys(plan.changedSources));
        // The list holds two or three paragraphs here: the imported count, and at least one of the
        // others because of the return above.
        dialogs_.Warning(this, lines.join(QStringLiteral("\n\n")));
    });
}

}  // namespace glossator::ui
