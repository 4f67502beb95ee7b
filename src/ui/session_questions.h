#pragma once

#include <QString>
#include <string>

#include "translation/translation_session.h"

class QWidget;

namespace glossator::ui {

class TDialogs;

// The window's answers to what the translation's commands ask: each a
// question, warning or error box through the dialogs.
class TSessionQuestions : public SessionQuestions {
public:
    TSessionQuestions(TDialogs& dialogs, QWidget* parent) noexcept : dialogs_(dialogs), parent_(parent) {}

    // Files named on the command line open without the .lng question.
    void SetAskingLng(bool asking) noexcept { askingLng_ = asking; }
    // Why there is something to save, told under the save question; empty: nothing to tell.
    void SetSaveReason(const QString& reason) { saveReason_ = reason; }

    bool ReadAsAnyKind(const std::string& referencePath, TIdentifierKind keys) override;
    SaveAnswer AskSave(bool closing) override;
    bool SaveOverChangedFile(const std::string& path) override;
    bool SaveDroppingAfterNul(const std::string& path, int linesAfterNul) override;
    bool SaveShrinking(const std::string& path, int messagesInFile, int messagesToWrite) override;
    void ReviewFileNotWritten(const std::string& reviewPath, const std::string& error) override;
    bool RecoverChanges(const std::string& customPath, std::size_t changes, std::int64_t savedAt) override;
    void JournalUnreadable(const std::string& customPath, const std::string& asidePath,
                           const std::string& error) override;
    void UnplacedChanges(std::size_t count, const std::string& keptPath, const std::string& failure) override;

private:
    TDialogs& dialogs_;
    QWidget* parent_;
    bool askingLng_ = true;
    QString saveReason_;
};

}  // namespace glossator::ui
