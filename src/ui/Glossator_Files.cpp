// The window's file commands: open, save, exit, the previous file and the
// review file. The translation session does the work; the window picks the
// files, asks through its dialogs and shows what came of it.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <exception>

#include "translation/reference_as_translation.h"
#include "ui/error_message.h"
#include "ui/Glossator_Main.h"
#include "ui/dialogs.h"
#include "ui/file_names.h"
#include "ui/filter_combo.h"
#include "ui/grid_pair.h"
#include "ui/journal_scheduler.h"
#include "ui/loss_warnings.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/recent_pairs_menu.h"
#include "ui/refused_text.h"
#include "ui/replace_dialog.h"
#include "ui/session_questions.h"

namespace glossator::ui {

namespace {

// The folder part of a path (the system's bytes), or empty.
std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

bool TFRM_Glossator::ConfirmSave(bool closing)
{
    if (!Unsaved())
        return true;
    CommitEdit();
    const bool done = session_.ConfirmSave(closing);
    if (done && !Unsaved())
        RememberSaved();
    return done;
}

void TFRM_Glossator::BTN_SalvaClick()
{
    Guarded([this] { ConfirmSave(); });
}

void TFRM_Glossator::BTN_EsciClick()
{
    Guarded([this] {
        if (!ConfirmSave(true))
            return;
        exitConfirmed_ = true;
        close();
        exitConfirmed_ = false;
    });
}

void TFRM_Glossator::closeEvent(QCloseEvent* event)
{
    // The frame's close button asks as Exit does; a failed save keeps the window.
    if (!exitConfirmed_) {
        try {
            if (!ConfirmSave(true)) {
                event->ignore();
                return;
            }
        } catch (const std::exception& error) {
            dialogs_.Error(this, ErrorMessage(error));
            GoToRefusedText(*this, error);
            event->ignore();
            return;
        }
    }
    session_.DiscardJournal();
    DLG_Replace->close();
    settings_.SaveWindow(this, SPL_Memos);
    event->accept();
}

void TFRM_Glossator::BTN_SfogliaFileOriginaleClick()
{
    Guarded([this] {
        if (!ConfirmSave(true))
            return;
        DLG_Open.FileMustExist = true;
        DLG_Open.Folder = settings_.LastFolder(TFileRole::Reference);
        DLG_Open.AnyKindExtension = ".lng";
        BTN_SfogliaFileUtente->setEnabled(false);
        EnablePreviousFile(false);
        EnableControls(false);
        BTN_Salva->setEnabled(false);
        if (!DLG_Open.Execute()) {
            if (!state_.CustomPath().empty()) {
                EnableControls(true);
                BTN_SfogliaFileUtente->setEnabled(true);
                EnablePreviousFile(true);
                LoadRow(CurrentRow());
            }
            // Cancelling loses no unsaved-changes mark.
            ShowUnsaved();
            return;
        }
        // The translation goes with the old reference, also when the new one cannot be read.
        session_.DiscardJournal();
        SetHeadersEnabled(false);
        const auto fileKind = static_cast<TFileKind>(DLG_Open.FilterIndex);
        TIdentifierKind identifierKind = idAlpha;
        if (fileKind == fkLng) {
            RGP_IdentifierItems->button(kIdentifierNumeric)->setChecked(true);
            identifierKind = idNumeric;
            SetHeadersEnabled(true);
        } else if (fileKind == fkIsl) {
            RGP_IdentifierItems->button(kIdentifierAlpha)->setChecked(true);
        } else {
            identifierKind = RGP_IdentifierItems->checkedId() == kIdentifierNumeric ? idNumeric : idAlpha;
        }
        journal_->Release();
        ShowReadOnly(false);
        // The views let go of the tables before the session frees them, also when the file cannot be read.
        ClearGrids();
        LBL_KindNotice->clear();
        const ReferenceOpened opened =
            session_.OpenReference(ReferenceChoice{DLG_Open.FilePath, fileKind, identifierKind, LngCheck::Ask, {}});
        if (opened.readAsAnyKind)
            ShowReadAsAnyKind(opened.identifierKind);
        BTN_SfogliaFileUtente->setEnabled(true);
        EnablePreviousFile(true);
        referenceKind_ = opened.fileKind;
        settings_.SetLastFolder(TFileRole::Reference, state_.ReferencePath());
        if (!state_.ReferenceHoldsMessages())
            dialogs_.Warning(this, NoMessagesWarning(state_.ReferencePath(), opened.fileKind, opened.identifierKind));
    });
}

void TFRM_Glossator::ShowReadAsAnyKind(TIdentifierKind identifierKind)
{
    RGP_IdentifierItems->button(identifierKind == idNumeric ? kIdentifierNumeric : kIdentifierAlpha)->setChecked(true);
    SetHeadersEnabled(false);
    // The dialog offers the translation under the same filter.
    DLG_Open.FilterIndex = fkAny;
    LBL_KindNotice->setText(tr("Read as \"All files\""));
}

void TFRM_Glossator::SetHeadersEnabled(bool on)
{
    for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
        header->setEnabled(on);
}

void TFRM_Glossator::BTN_SfogliaFileUtenteClick()
{
    Guarded([this] {
        if (!ConfirmSave(true))
            return;
        DLG_Open.FileMustExist = false;
        DLG_Open.Folder = settings_.LastFolder(TFileRole::Custom);
        // The reference's own name, last confirmed in the dialog, would invite a save over it.
        if (IsReferenceFile(state_.ReferencePath(), DLG_Open.FilePath)) {
            DLG_Open.FilePath.clear();
            DLG_Open.FileName.clear();
            if (DLG_Open.Folder.empty())
                DLG_Open.Folder = FolderPart(state_.ReferencePath());
        }
        // A new translation named without an extension under "All files" takes the reference's.
        DLG_Open.AnyKindExtension = TOpenDialog::ExtensionOf(state_.ReferencePath());
        if (!DLG_Open.Execute())
            return;
        RefuseReferenceAsTranslation(state_.ReferencePath(), DLG_Open.FilePath);
        // A translation open in another window keeps its journal to itself.
        const bool readOnly = journal_->Claim(DLG_Open.FilePath) == TJournalScheduler::TClaim::HeldElsewhere;
        if (readOnly && !dialogs_.OfferReadOnly(this, tr("%1 is open in another Glossator window. Open it read-only?")
                                                          .arg(ShownFileName(DLG_Open.FilePath)
                                                                   .section(QLatin1Char('/'), -1)))) {
            journal_->DropClaim();
            return;
        }
        const int oldRow = CurrentRow();
        const int oldTop = SGR_FileUtente->TopRow();
        // A translation that cannot be read leaves the one before, which the grids show again.
        std::vector<int> shownRows = GridModel()->TakePositions();
        try {
            session_.OpenTranslation(DLG_Open.FilePath, static_cast<TFileKind>(DLG_Open.FilterIndex));
        } catch (...) {
            GridModel()->Fill(std::move(shownRows));
            grids_->SetSelectionRow(oldRow);
            SGR_FileUtente->SetTopRow(oldTop);
            ShowUnsaved();
            journal_->DropClaim();
            throw;
        }
        if (readOnly)
            journal_->Release();
        else
            journal_->Adopt();
        ShowReadOnly(readOnly);
        ClearGrids();
        CBX_Filter->setCurrentIndex(0);
        CBX_FilterChange();
        EnableControls(true);
        ShowUnsaved();
        ReportReviewFileProblem();
        if (state_.CustomHeldNul())
            dialogs_.Warning(this, NulWarning(state_.CustomPath(), state_.CustomLinesAfterNul()));
        settings_.SetLastFolder(TFileRole::Custom, state_.CustomPath());
        settings_.AddRecentPair({state_.ReferencePath(), referenceKind_, state_.CustomPath(), state_.FileKind(),
                                 state_.IdentifierKind() == idNumeric});
        // Recovered texts reach the memo as every document change does.
        if (!journal_->HeldPath().empty())
            session_.Recover(journal_->Folder());
    });
}

void TFRM_Glossator::OpenFiles(const std::string& referencePath, const std::string& customPath)
{
    if (referencePath.empty())
        return;
    const std::string reference = AbsoluteFileName(referencePath);
    DLG_Open.Preset(reference, TOpenDialog::FilterIndexFor(ShownFileName(reference)));
    // Files named on the command line open without questions of kind.
    questions_->SetAskingLng(false);
    BTN_SfogliaFileOriginaleClick();
    questions_->SetAskingLng(true);
    DLG_Open.DropPreset();
    if (customPath.empty() || !BTN_SfogliaFileUtente->isEnabled())
        return;
    const std::string custom = AbsoluteFileName(customPath);
    // A reference opened under "All files" in place of Opera's takes its translation with it.
    const bool anyKind = !LBL_KindNotice->text().isEmpty();
    DLG_Open.Preset(custom, anyKind ? fkAny : TOpenDialog::FilterIndexFor(ShownFileName(custom)));
    BTN_SfogliaFileUtenteClick();
    DLG_Open.DropPreset();
}

void TFRM_Glossator::OpenRecentPair(const TRecentPair& pair)
{
    if (pair.referenceFilter == fkAny)
        RGP_IdentifierItems->button(pair.numericKeys ? kIdentifierNumeric : kIdentifierAlpha)->setChecked(true);
    DLG_Open.Preset(pair.reference, pair.referenceFilter);
    BTN_SfogliaFileOriginaleClick();
    // A question may have cancelled the command before its dialog took the preset.
    if (DLG_Open.DropPreset() || !BTN_SfogliaFileUtente->isEnabled())
        return;
    DLG_Open.Preset(pair.custom, pair.customFilter);
    BTN_SfogliaFileUtenteClick();
    DLG_Open.DropPreset();
}

void TFRM_Glossator::OpenSibling(const std::string& path)
{
    if (path.empty() || path == state_.CustomPath() || !BTN_SfogliaFileUtente->isEnabled())
        return;
    DLG_Open.Preset(path, state_.FileKind());
    BTN_SfogliaFileUtenteClick();
    DLG_Open.DropPreset();
}

// ---------------------------------------------------------------- previous file

void TFRM_Glossator::EnablePreviousFile(bool on)
{
    BTN_SfogliaFilePrecedente->setEnabled(on);
}

void TFRM_Glossator::BTN_SfogliaFilePrecedenteClick()
{
    Guarded([this] {
        if (!BTN_SfogliaFilePrecedente->isEnabled())
            return;
        // Read under the reference's kinds, whatever filter is chosen; the
        // open dialog's own name and filter stay those of the pair.
        std::string folder = settings_.LastFolder(TFileRole::Previous);
        if (folder.empty())
            folder = settings_.LastFolder(TFileRole::Reference);
        const std::optional<TOpenAnswer> answer =
            dialogs_.OpenFile(this, TOpenRequest{ShownFileName(state_.PreviousPath()), referenceKind_, true,
                                                 folder.empty() ? QString() : ShownFileName(folder)});
        if (!answer || answer->fileName.isEmpty())
            return;
        OpenPreviousFile(ChosenFileName(answer->fileName));
    });
}

void TFRM_Glossator::OpenPreviousFile(const std::string& path)
{
    Guarded([this, &path] {
        if (path.empty() || !BTN_SfogliaFilePrecedente->isEnabled())
            return;
        session_.LoadPrevious(path);
        settings_.SetLastFolder(TFileRole::Previous, path);
    });
}

void TFRM_Glossator::ClearPreviousFile()
{
    Guarded([this] {
        if (!state_.PreviousPath().empty())
            session_.ClearPrevious();
    });
}

void TFRM_Glossator::ReportReviewFileProblem()
{
    if (!state_.ReviewFileProblem().empty())
        dialogs_.Warning(this, QString::fromStdString(state_.ReviewFileProblem()) +
                                   QStringLiteral("\n\n") + tr("Findings and changes it could not restore show again."));
}

}  // namespace glossator::ui
