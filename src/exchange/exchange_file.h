#pragma once

#include <optional>
#include <string>
#include <vector>

#include "translation/msg_element.h"

namespace glossator {

class TranslationState;

// One message as a translation platform sees it.
struct ExchangeMessage {
    std::string key;     // the key as the grids show it, without padding: "[Error] 001" for a key of several sections
    std::string source;  // the reference text
    std::string target;  // the translation; empty for a new message
    bool isNew = false;
    bool sourceChanged = false;           // a source change not reviewed
    bool reviewed = false;                // the translator confirmed it after a source change
    std::optional<std::string> previous;  // the previous reference's text of a changed source
    std::string comment;                  // the reference's comment lines above it, one a line
};

// A translation ready to be written for a platform.
struct ExchangeFile {
    std::string sourceLanguage;  // BCP 47; empty when the files name none
    std::string targetLanguage;
    std::string referenceName;  // the reference's file name
    std::string translationName;
    std::string languageName;  // the translation's own name for its language, if it has one
    std::string revisionDate;  // when the translation's file was last written, "YYYY-MM-DD HH:MM+0000"
    TFileKind kind = fkAny;    // which inline codes the texts hold
    std::vector<ExchangeMessage> messages;
};

// The key a message is exchanged under: its key without blanks around it,
// with "[Section] " before it where the key stands in several sections.
std::string ExchangeKey(const TranslationState& t, int position);

// The merged translation t, every message in the grids' order.
ExchangeFile ExchangeFileOf(const TranslationState& t);

}  // namespace glossator
