/*
 * Runs translation memory requests on one worker thread and brings their answers back to the
 * thread of the service object. Suggest, Search, Remember and Fill each wrap their arguments in a
 * closure for Post, which queues it on worker_; where there is a result, the closure passes it to
 * Answer, which queues the callback back. The store is opened by the first request that runs, not
 * by the constructor. After the first exception, requests still waiting or sent later do nothing,
 * and their callbacks are not called.
 */
#include "ui/memory_service.h"

#include <QMetaObject>
#include <algorithm>

#include "memory/memory_feed.h"
#include "memory/translation_memory.h"

namespace glossator::ui {

std::vector<TMemoryService::FillQuery> TMemoryService::NewMessages(const TranslationState& state)
{
    std::vector<FillQuery> queries;
    const auto& reference = state.LST_MsgOriginale().Entries();
    const auto& custom = state.LST_MsgUtente().Entries();
    // The tables pair by index, so entries past the end of the shorter one are not looked at: with
    // 5 and 3 entries, positions 0 to 2 are.
    for (std::size_t i = 0; i < std::min(reference.size(), custom.size()); ++i)
        if (custom[i].message.Status == msNew && !reference[i].message.Text.empty())
            queries.push_back({static_cast<int>(i), std::string(reference[i].message.Text),
                               MemoryKeyOf(state, static_cast<int>(i))});
    return queries;
}

TMemoryService::TMemoryService(std::string path, QObject* parent)
    : QObject(parent), path_(std::move(path)), worker_(new QObject)
{
    // Qt refuses to move an object that has a parent to another thread, so worker_ has none and
    // the destructor must delete it.
    worker_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("translation memory"));
    thread_.start();
}

TMemoryService::~TMemoryService()
{
    // What was sent runs first: a save's messages are not lost to closing the window.
    WaitForIdle();
    thread_.quit();
    thread_.wait();
    // The thread has ended by now, so nothing else can be using worker_ or memory_.
    delete worker_;
    memory_.reset();
}

void TMemoryService::WaitForIdle()
{
    // The empty call queues behind the earlier requests and blocks until it has run. Called on the
    // worker thread itself, it would deadlock.
    QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
}

void TMemoryService::Post(std::function<void(TranslationMemory&)> work)
{
    QMetaObject::invokeMethod(
        worker_,
        [this, work = std::move(work)] {
            if (failed_)
                return;
            try {
                // Opening inside the try reports a failed open the same way as a failed request.
                if (!memory_)
                    memory_ = std::make_unique<TranslationMemory>(path_);
                work(*memory_);
            } catch (const std::exception& error) {
                failed_ = true;
                const QString message = QString::fromStdString(error.what());
                Answer([this, message] { emit Failed(message); });
            }
        },
        Qt::QueuedConnection);
}

void TMemoryService::Answer(std::function<void()> answer)
{
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void TMemoryService::Suggest(std::string source, std::string language, std::string key,
                             std::function<void(std::vector<MemoryMatch>)> done)
{
    Post([this, source = std::move(source), language = std::move(language), key = std::move(key),
          done = std::move(done)](TranslationMemory& memory) {
        auto matches = memory.Suggestions(source, language, key);
        // Without mutable the captured vector would be const, and the move into done would copy
        // it.
        Answer([done, matches = std::move(matches)]() mutable { done(std::move(matches)); });
    });
}

void TMemoryService::Search(std::string text, std::string language,
                            std::function<void(std::vector<MemorySegment>)> done)
{
    Post([this, text = std::move(text), language = std::move(language),
          done = std::move(done)](TranslationMemory& memory) {
        auto found = memory.Concordance(text, language);
        Answer([done, found = std::move(found)]() mutable { done(std::move(found)); });
    });
}

void TMemoryService::Remember(std::vector<MemorySegment> segments)
{
    Post([segments = std::move(segments)](TranslationMemory& memory) { memory.Add(segments); });
}

void TMemoryService::Fill(std::vector<FillQuery> queries, std::string language,
                          std::function<void(std::vector<TranslationEdit::NewText>)> done)
{
    Post([this, queries = std::move(queries), language = std::move(language),
          done = std::move(done)](TranslationMemory& memory) {
        std::vector<TranslationEdit::NewText> texts;
        for (const FillQuery& query : queries) {
            // A query without an exact match adds nothing, so the answer can be shorter than the
            // queries; position tells which message each text belongs to.
            const auto matches = memory.Exact(query.source, language, query.key);
            if (!matches.empty())
                texts.push_back(TranslationEdit::NewText{query.position, matches.front().segment.target});
        }
        Answer([done, texts = std::move(texts)]() mutable { done(std::move(texts)); });
    });
}

}  // namespace glossator::ui
