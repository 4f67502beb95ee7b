#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "machine/apertium_pairs.h"
#include "machine/machine_mask.h"

namespace glossator {

class ChildProcess;

// One Apertium pair kept running: its pipeline is started once, in
// null-flush mode, and each text goes through it as one segment, so a
// suggestion costs milliseconds, not a start. A pipeline that died is
// started again once per text. Not for several threads at once.
class ApertiumTranslator {
public:
    explicit ApertiumTranslator(ApertiumPair pair);
    ~ApertiumTranslator();
    ApertiumTranslator(const ApertiumTranslator&) = delete;
    ApertiumTranslator& operator=(const ApertiumTranslator&) = delete;

    const ApertiumPair& Pair() const noexcept { return pair_; }

    // The text translated, what must not change kept as it was. Throws
    // PlatformError when Apertium cannot translate it.
    MachineText Translate(std::string_view text, TFileKind kind);

    // Many texts, as pre-translation asks.
    std::vector<MachineText> TranslateAll(const std::vector<std::string_view>& texts, TFileKind kind);

    // For tests: ends the pipeline as a crash would.
    void StopForTest();

private:
    void Start();
    bool TranslateSegment(const std::string& segment, std::string& output);

    ApertiumPair pair_;
    std::string pipeline_;
    std::unique_ptr<ChildProcess> process_;
    // Its first segment waits for the dictionaries to load.
    static constexpr std::chrono::milliseconds kFirstWait{30000};
    static constexpr std::chrono::milliseconds kWait{10000};
    bool warm_ = false;
};

}  // namespace glossator
