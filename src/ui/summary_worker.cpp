#include "ui/summary_worker.h"

#include <algorithm>
#include <exception>
#include <new>

#include "platform/file_stamp.h"
#include "translation/translation_session.h"
#include "ui/error_message.h"

namespace glossator::ui {

// Lives on the worker's thread with its document; the reference is read
// once a setup and again only when the file changed.
class TSummaryWorker::TReader : public QObject {
public:
    // Merges the file against the setup's reference. Throws what the reading throws.
    const TranslationState& Merge(const TFolderSetup& setup, const LanguageFile& file)
    {
        const FileStamp referenceStamp = StampOf(setup.referencePath);
        if (!(setup == loaded_) || referenceStamp != referenceStamp_ || !referenceRead_) {
            referenceRead_ = false;
            state_.SetCheckDup(setup.checkDup);
            session_.OpenReference(
                ReferenceChoice{setup.referencePath, setup.fileKind, setup.identifierKind, LngCheck::Off, {}});
            loaded_ = setup;
            referenceStamp_ = referenceStamp;
            referenceRead_ = true;
        }
        // Each begins as a translation opened alone: no header fields yet.
        state_.SetLanguageCode({});
        state_.SetLanguageName({});
        state_.SetCharset({});
        session_.OpenTranslation(file.path, setup.fileKind);
        return state_;
    }

private:
    TranslationState state_;
    // Nobody sits at this document: it asks nothing and never saves.
    SilentQuestions questions_;
    TranslationSession session_{state_, questions_};
    TFolderSetup loaded_;
    FileStamp referenceStamp_;
    bool referenceRead_ = false;
};

namespace {

std::shared_ptr<const THelperTextMap> TextsOf(const TranslationState& t)
{
    auto texts = std::make_shared<THelperTextMap>();
    const auto& reference = t.LST_MsgOriginale().Entries();
    const auto& custom = t.LST_MsgUtente().Entries();
    const std::size_t paired = std::min(reference.size(), custom.size());
    for (std::size_t i = 0; i < paired; ++i) {
        const TMsgElement& message = custom[i].message;
        // What the helper has not translated would only repeat the reference.
        if (message.Status != msDone && message.Status != msModified)
            continue;
        texts->emplace(t.ShownKey(reference[i]), std::string(message.Text));
    }
    return texts;
}

}  // namespace

TSummaryWorker::TSummaryWorker(QObject* parent) : QObject(parent), reader_(new TReader)
{
    reader_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("Languages"));
    thread_.start(QThread::LowPriority);
}

TSummaryWorker::~TSummaryWorker()
{
    ++generation_;
    // Waits for the job under way; the jobs still queued see the new generation and go.
    thread_.quit();
    thread_.wait();
    delete reader_;
}

void TSummaryWorker::Restart(const TFolderSetup& setup)
{
    setup_ = setup;
    ++generation_;
}

template <typename Work>
void TSummaryWorker::Post(Work work)
{
    const unsigned generation = generation_.load();
    QMetaObject::invokeMethod(
        reader_,
        [this, generation, setup = setup_, work = std::move(work)] {
            if (generation_.load() != generation)
                return;
            auto deliver = work(*reader_, setup);
            // Back on the window's thread; dropped with the worker, or when the setup changed.
            QMetaObject::invokeMethod(
                this,
                [this, generation, deliver = std::move(deliver)] {
                    if (generation_.load() == generation)
                        deliver();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TSummaryWorker::Summarize(const LanguageFile& file)
{
    Post([this, file](TReader& reader, const TFolderSetup& setup) {
        TSummaryResult result{file, std::nullopt, {}};
        try {
            result.summary = SummarizeTranslation(reader.Merge(setup, file));
        } catch (const std::bad_alloc&) {
            result.error = tr("Not enough memory to read the file");
        } catch (const std::exception& error) {
            result.error = ErrorMessage(error);
        }
        return [this, result = std::move(result)] { emit Summarized(result); };
    });
}

void TSummaryWorker::ReadHelper(const LanguageFile& file)
{
    Post([this, file](TReader& reader, const TFolderSetup& setup) {
        THelperResult result{file, nullptr, {}, {}};
        try {
            const TranslationState& t = reader.Merge(setup, file);
            result.texts = TextsOf(t);
            result.languageName = LanguageNameOf(t);
        } catch (const std::bad_alloc&) {
            result.error = tr("Not enough memory to read the file");
        } catch (const std::exception& error) {
            result.error = ErrorMessage(error);
        }
        return [this, result = std::move(result)] { emit HelperRead(result); };
    });
}

}  // namespace glossator::ui
