#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "memory/memory_segment.h"
#include "translation/translation_edit.h"
#include "translation/translation_state.h"

namespace glossator {
class TranslationMemory;
}

namespace glossator::ui {

// The translation memory, away from the window's thread: each request runs
// on a thread of its own, in the order sent, and its answer comes back to
// the caller's thread as a call of done (never once the service is gone).
// A memory that fails is reported once through Failed and then left alone.
class TMemoryService : public QObject {
    Q_OBJECT
public:
    // A New message to fill: its place, reference text and key.
    struct FillQuery {
        int position;
        std::string source;
        std::string key;
    };

    // The New messages of a translation whose reference says something: what
    // Fill from memory and pre-translation fill.
    static std::vector<FillQuery> NewMessages(const TranslationState& state);

    explicit TMemoryService(std::string path, QObject* parent = nullptr);
    ~TMemoryService() override;

    const std::string& Path() const noexcept { return path_; }

    void Suggest(std::string source, std::string language, std::string key,
                 std::function<void(std::vector<MemoryMatch>)> done);
    void Search(std::string text, std::string language, std::function<void(std::vector<MemorySegment>)> done);
    void Remember(std::vector<MemorySegment> segments);
    void Fill(std::vector<FillQuery> queries, std::string language,
              std::function<void(std::vector<TranslationEdit::NewText>)> done);

    // Returns once every request sent so far has run (its answer may still be on its way).
    void WaitForIdle();

    // Runs work on the memory's thread, after the requests sent before; an
    // error there disables the memory. The glossary's requests come so.
    void Post(std::function<void(TranslationMemory&)> work);
    // Runs answer on this object's thread.
    void Answer(std::function<void()> answer);

signals:
    void Failed(const QString& message);

private:

    std::string path_;
    QThread thread_;
    QObject* worker_;
    std::unique_ptr<TranslationMemory> memory_;  // used on thread_ only
    bool failed_ = false;                        // on thread_ only
};

}  // namespace glossator::ui
