#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "translation/message_checks.h"
#include "translation/msg_element.h"

namespace glossator {

// What a check beside the texts knows of the translation as a whole: the
// words its translator said to leave alone in this file.
struct OutsideCheckContext {
    const std::set<std::string>& ignoredWords;
};

// A check whose knowledge lives outside the document: a spelling
// dictionary, a glossary. Its findings are stored only for the messages it
// was asked about, since running it costs more than the message checks.
class OutsideCheck {
public:
    virtual ~OutsideCheck() = default;
    virtual CheckId Check() const noexcept = 0;
    // What it finds in a translation, or none. Called from any thread.
    virtual std::optional<Finding> Examine(TFileKind kind, std::string_view reference, std::string_view translation,
                                           const OutsideCheckContext& context) const = 0;
};

// A message to check away from the document, with the texts it had then.
struct OutsideCheckTask {
    int position = -1;
    std::string reference;
    std::string translation;
};

// What the check said of it; the document takes it only while the message
// still holds that translation and nothing else changed what was checked.
struct OutsideCheckResult {
    int position = -1;
    std::string translation;
    std::optional<Finding> finding;
};

// A batch of tasks: the generation of the document's findings it was taken
// from, the file kind and the ignored words as they stood.
struct OutsideCheckBatch {
    std::uint64_t generation = 0;
    TFileKind kind = fkNone;
    std::set<std::string> ignoredWords;
    std::vector<OutsideCheckTask> tasks;
};

// Runs a batch; safe off the window's thread as long as the check is.
std::vector<OutsideCheckResult> RunOutsideCheck(const OutsideCheck& check, const OutsideCheckBatch& batch);

}  // namespace glossator
