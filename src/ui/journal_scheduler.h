#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

namespace glossator {
class TranslationState;
}

namespace glossator::ui {

// Writes the translation's recovery journal shortly after an edit (at most a
// second later, however fast the edits come), so a crash loses nothing.
class TJournalScheduler : public QObject {
    Q_OBJECT
public:
    // onError hears of the first failure to write; later ones stay quiet.
    TJournalScheduler(const TranslationState& state, std::function<void(const QString&)> onError,
                      QObject* parent = nullptr);

    // The journal's folder (RecoveryFolder() by default).
    void SetFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& Folder() const noexcept { return folder_; }

    void EditMade();
    // Writes now what is pending.
    void Flush();
    // The journal of this custom path goes: its edits were saved or given up.
    void Remove(const std::string& customPath);

private:
    const TranslationState& state_;
    std::function<void(const QString&)> onError_;
    std::string folder_;
    QTimer timer_;
    bool errorShown_ = false;
};

}  // namespace glossator::ui
