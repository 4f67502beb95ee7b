#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "ui/languages_dock.h"
#include "ui/summary_worker.h"

class QGridLayout;
class QLabel;
class QLineEdit;

namespace glossator {
class TranslationState;
}

namespace glossator::ui {

class TTranslationMemo;

// Under the original memo: the current message in each helper language,
// read-only, captioned with the language's name. Ctrl+Alt+1, 2 and 3 copy
// the first three into the translation memo as if typed there. Each helper
// is read off the window's thread, and only its translated texts are kept.
class THelperTexts : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCopyKeys = 3;

    THelperTexts(const TranslationState& state, TSummaryWorker& worker, TTranslationMemo& memo,
                 QWidget* parent = nullptr);

    // The languages to show; files read before and unchanged are not read again.
    void SetHelpers(const std::vector<THelperLanguage>& helpers);
    // The message at a position of the tables (-1: none).
    void ShowPosition(int position);

    int Count() const noexcept { return static_cast<int>(helpers_.size()); }
    QLabel* Caption(int index) const { return helpers_.at(static_cast<std::size_t>(index)).caption; }
    // The helper's language name (its file's until read) and its file.
    const QString& Name(int index) const { return helpers_.at(static_cast<std::size_t>(index)).name; }
    const LanguageFile& File(int index) const { return helpers_.at(static_cast<std::size_t>(index)).file; }
    QLineEdit* Field(int index) const { return helpers_.at(static_cast<std::size_t>(index)).field; }
    // The helper's text of the current message, when it has one.
    std::optional<QString> Text(int index) const;
    // Puts it into the translation memo where the caret is, as typing does.
    void CopyToMemo(int index);

private:
    struct THelper {
        LanguageFile file;
        unsigned generation = 0;
        QString name;
        std::shared_ptr<const THelperTextMap> texts;
        QString error;
        QLabel* caption = nullptr;
        QLineEdit* field = nullptr;
    };

    void TakeHelper(const THelperResult& result);
    void ShowHelper(THelper& helper, int index);

    const TranslationState& state_;
    TSummaryWorker& worker_;
    TTranslationMemo& memo_;
    QGridLayout* grid_;
    std::vector<THelper> helpers_;
    int position_ = -1;
};

}  // namespace glossator::ui
