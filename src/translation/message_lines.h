#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "translation/message_checks.h"
#include "translation/translation_state.h"

namespace glossator {

// A line of one of the pair's files, 1-based.
struct FileLine {
    bool inReference = false;  // the translation lacks what the line is about
    int line = 1;
};

// Where the messages of a merged translation stand in its files, for
// reports that point at lines: the line the merge took a message from, or,
// for a message the translation lacks, its line in the reference. The
// translation's file is read again for this.
class MessageLines {
public:
    // Throws the platform's error when the translation cannot be read.
    explicit MessageLines(const TranslationState& t);
    ~MessageLines();
    MessageLines(const MessageLines&) = delete;
    MessageLines& operator=(const MessageLines&) = delete;

    // The line of a position's message.
    FileLine OfMessage(int position) const;
    // The line a finding on the file as a whole is about: the Charset
    // header, LanguageID or LanguageCodePage; the first line of the
    // translation when neither file has it.
    FileLine OfFileFinding(const Finding& finding) const;

private:
    class LineIndex;
    const TranslationState& t_;
    std::unique_ptr<LineIndex> custom_;
    std::unique_ptr<LineIndex> reference_;
};

}  // namespace glossator
