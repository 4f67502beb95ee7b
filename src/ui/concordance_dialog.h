#pragma once

#include <QDialog>
#include <QTimer>
#include <string>

#include "memory/memory_segment.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace glossator::ui {

class TMemoryService;

// Searches a word or phrase in the memory's sources and translations, in the
// current translation's language or in all, and lists what it finds with
// the match highlighted; the search runs as the user stops typing.
class TConcordanceDialog : public QDialog {
    Q_OBJECT
public:
    TConcordanceDialog(TMemoryService& memory, QWidget* parent = nullptr);

    // The translation's language, offered first; empty when it is not known.
    void SetLanguage(const std::string& language);
    // Starts a search for text now.
    void Search(const QString& text);

    QLineEdit* EDT_Search;
    QComboBox* CBX_Language;
    QTableWidget* GRD_Results;
    QLabel* LBL_Count;

private:
    void StartSearch();
    void ShowResults(const std::vector<MemorySegment>& found, const QString& text);

    TMemoryService& memory_;
    std::string language_;
    QTimer typingPause_;
    unsigned searches_ = 0;
};

}  // namespace glossator::ui
