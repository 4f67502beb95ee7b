#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "translation/language_folder.h"
#include "translation/translation_summary.h"

namespace glossator::ui {

// How the open document read its reference: every other translation of the
// folder is merged against the same file under the same kinds.
struct TFolderSetup {
    std::string referencePath;
    TFileKind fileKind = fkNone;
    TIdentifierKind identifierKind = idAlpha;
    bool checkDup = false;

    bool operator==(const TFolderSetup&) const = default;
};

struct TSummaryResult {
    LanguageFile file;
    std::optional<TranslationSummary> summary;
    QString error;  // why the file could not be read, when no summary
};

// A helper language's texts by the key the grids show ("[Section] key" where
// the key stands in several sections): only what the window shows of it.
using THelperTextMap = std::unordered_map<std::string, std::string>;

struct THelperResult {
    LanguageFile file;
    std::shared_ptr<const THelperTextMap> texts;  // none when the file could not be read
    std::string languageName;
    QString error;
};

// Reads the other translations of a folder on a thread of its own, one file
// at a time, with a document of its own: the open document is never
// touched, and the window's thread never waits for a file. Results come back
// on the window's thread as signals; those of a setup given up are dropped.
class TSummaryWorker : public QObject {
    Q_OBJECT
public:
    explicit TSummaryWorker(QObject* parent = nullptr);
    ~TSummaryWorker() override;

    // Drops every job asked for before; the next ones read against this setup.
    void Restart(const TFolderSetup& setup);
    const TFolderSetup& Setup() const noexcept { return setup_; }
    // Counts the restarts: a result knows the setup it was read under.
    unsigned Generation() const noexcept { return generation_.load(); }

    void Summarize(const LanguageFile& file);
    void ReadHelper(const LanguageFile& file);

signals:
    void Summarized(const glossator::ui::TSummaryResult& result);
    void HelperRead(const glossator::ui::THelperResult& result);

private:
    class TReader;
    // Runs work on the reader's thread unless the setup changed in between.
    template <typename Work>
    void Post(Work work);

    TFolderSetup setup_;
    std::atomic<unsigned> generation_{0};
    QThread thread_;
    TReader* reader_;
};

}  // namespace glossator::ui
