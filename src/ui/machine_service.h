#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "machine/apertium_pairs.h"
#include "machine/machine_mask.h"
#include "machine/machine_suggestion.h"
#include "translation/translation_edit.h"

namespace glossator {
class ApertiumTranslator;
}

namespace glossator::ui {

// The machine translation, away from the window's thread: the installed
// pairs are found when it starts, each pair's pipeline is started when first
// asked and kept. Answers come back on the caller's thread as calls of done
// (never once the service is gone). A suggestion asked for a row left
// meanwhile is dropped before it runs.
class TMachineService : public QObject {
    Q_OBJECT
public:
    // A text to translate and the reference text its checks compare with.
    struct Request {
        ApertiumPair pair;
        std::string text;
        std::string referenceText;
    };
    // The machine's work for one position, for tests without Apertium.
    using Translate = std::function<MachineText(const ApertiumPair& pair, std::string_view text, TFileKind kind)>;

    // modeFolder: where the pairs' modes are; translate: none for Apertium.
    explicit TMachineService(std::string modeFolder, Translate translate = {}, QObject* parent = nullptr);
    ~TMachineService() override;

    // Once found; empty before.
    const std::vector<ApertiumPair>& Pairs() const noexcept { return pairs_; }
    bool PairsKnown() const noexcept { return pairsKnown_; }

    void Suggest(std::vector<Request> requests, TFileKind kind, EndingRules endings,
                 std::function<void(std::vector<MachineSuggestion>)> done);

    // Every text through pair, in order, until cancelled; progress(done, of)
    // now and then, done(texts, cancelled) at the end. A text the machine
    // cannot translate is left out.
    struct PreTranslation {
        int position;
        std::string text;
    };
    void PreTranslate(ApertiumPair pair, std::vector<PreTranslation> texts, TFileKind kind,
                      std::function<void(int done, int of)> progress,
                      std::function<void(std::vector<TranslationEdit::NewText>, bool cancelled)> done);
    void CancelPreTranslation() noexcept { cancel_ = true; }

    // Returns once every request sent so far has run.
    void WaitForIdle();

signals:
    void PairsFound();
    void Failed(const QString& message);

private:
    MachineText Run(const ApertiumPair& pair, std::string_view text, TFileKind kind);
    void Post(std::function<void()> work);
    void Answer(std::function<void()> answer);

    QThread thread_;
    QObject* worker_;
    Translate translate_;
    std::vector<ApertiumPair> pairs_;
    bool pairsKnown_ = false;
    std::atomic<unsigned> latestSuggestion_{0};
    std::atomic<bool> cancel_{false};
    std::map<std::string, std::unique_ptr<ApertiumTranslator>> translators_;  // on thread_ only
    bool failureReported_ = false;                                            // on thread_ only
};

}  // namespace glossator::ui
