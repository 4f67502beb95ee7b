/*
 * Runs translations on a thread of its own and brings the results back to the thread the service
 * lives on. Post queues work for worker_, an object living on thread_, and Answer queues a call
 * for the service itself; both keep the order of sending. Work therefore runs one piece at a time,
 * and pairs_ and the callers' functions are touched only on the service's side. The two atomics
 * are the one way to reach work already queued: a newer ticket ends older suggestions, cancel_
 * ends a pre-translation.
 */
#include "ui/machine_service.h"

#include <QMetaObject>

#include "machine/apertium_translator.h"

namespace glossator::ui {

TMachineService::TMachineService(std::string modeFolder, Translate translate, QObject* parent)
    : QObject(parent), worker_(new QObject), translate_(std::move(translate))
{
    // The worker has no parent, since Qt refuses to move an object with one to another thread.
    worker_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("machine translation"));
    thread_.start();
    Post([this, folder = std::move(modeFolder)] {
        auto pairs = InstalledApertiumPairs(folder);
        Answer([this, pairs = std::move(pairs)]() mutable {
            pairs_ = std::move(pairs);
            // Set before the signal, so that a slot asking PairsKnown() gets true.
            pairsKnown_ = true;
            emit PairsFound();
        });
    });
}

TMachineService::~TMachineService()
{
    // Both flags are looked at between texts only, so wait() lasts until the translation now
    // running returns.
    cancel_ = true;
    latestSuggestion_ += 1;  // what waits is given up
    thread_.quit();
    thread_.wait();
    // Only after wait(): the thread has ended, so neither the worker nor the translators can still
    // be in use there.
    delete worker_;
    translators_.clear();
}

void TMachineService::WaitForIdle()
{
    // An empty call at the end of the queue returns when all before it has run. Answers may still
    // wait in the caller's event loop, and a call from thread_ itself would block for good.
    QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
}

void TMachineService::Post(std::function<void()> work)
{
    QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

void TMachineService::Answer(std::function<void()> answer)
{
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

MachineText TMachineService::Run(const ApertiumPair& pair, std::string_view text, TFileKind kind)
{
    if (translate_)
        return translate_(pair, text, kind);
    // A pair seen first gets an empty entry. If making the translator throws, the entry stays
    // empty and the next request tries again.
    std::unique_ptr<ApertiumTranslator>& translator = translators_[pair.name];
    if (!translator)
        translator = std::make_unique<ApertiumTranslator>(pair);
    return translator->Translate(text, kind);
}

void TMachineService::Suggest(std::vector<Request> requests, TFileKind kind, EndingRules endings,
                              std::function<void(std::vector<MachineSuggestion>)> done)
{
    // Taken on the calling thread, so the new number already counts while older work is still
    // queued or running.
    const unsigned ticket = ++latestSuggestion_;
    Post([this, ticket, requests = std::move(requests), kind, endings, done = std::move(done)] {
        std::vector<MachineSuggestion> suggestions;
        for (const Request& request : requests) {
            // The row was left: its suggestions would only be dropped.
            if (ticket != latestSuggestion_)
                return;
            try {
                MachineText translated = Run(request.pair, request.text, kind);
                MachineSuggestion suggestion;
                suggestion.pair = request.pair.name;
                // Must come before the next line, which moves the text away.
                suggestion.findings = DescribeMessageFindings(kind, request.referenceText, translated.text, endings);
                suggestion.text = std::move(translated.text);
                suggestion.unknownWords = std::move(translated.unknownWords);
                suggestions.push_back(std::move(suggestion));
            } catch (const std::exception& error) {
                // Said once; the other pairs may still work.
                if (!failureReported_) {
                    // Not reset afterwards, so later failures of suggestions stay silent; those of
                    // PreTranslate are still reported.
                    failureReported_ = true;
                    const QString message = QString::fromStdString(error.what());
                    Answer([this, message] { emit Failed(message); });
                }
            }
        }
        Answer([done, suggestions = std::move(suggestions)]() mutable { done(std::move(suggestions)); });
    });
}

void TMachineService::PreTranslate(ApertiumPair pair, std::vector<PreTranslation> texts, TFileKind kind,
                                   std::function<void(int, int)> progress,
                                   std::function<void(std::vector<TranslationEdit::NewText>, bool)> done)
{
    // Cleared here and not in the queued work, so that a cancel sent before the work starts still
    // counts.
    cancel_ = false;
    Post([this, pair = std::move(pair), texts = std::move(texts), kind, progress = std::move(progress),
          done = std::move(done)] {
        std::vector<TranslationEdit::NewText> translated;
        const int of = static_cast<int>(texts.size());
        int count = 0;
        QString failure;
        for (const PreTranslation& text : texts) {
            if (cancel_)
                break;
            try {
                translated.push_back({text.position, Run(pair, text.text, kind).text});
            } catch (const std::exception& error) {
                failure = QString::fromStdString(error.what());
                // The first failure ends the run. The texts done so far still reach done, with
                // cancelled true.
                break;
            }
            // With 25 texts progress comes at 10 and 20; the end is told by done alone.
            if (++count % 10 == 0)
                Answer([progress, count, of] { progress(count, of); });
        }
        const bool cancelled = cancel_ || !failure.isEmpty();
        if (!failure.isEmpty())
            Answer([this, failure] { emit Failed(failure); });
        Answer([done, translated = std::move(translated), cancelled]() mutable {
            done(std::move(translated), cancelled);
        });
    });
}

}  // namespace glossator::ui
