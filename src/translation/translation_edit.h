#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "translation/message_checks.h"
#include "translation/msg_element.h"

namespace glossator {

enum class THeaderField : std::uint8_t { LanguageCode = 0, LanguageName = 1, Charset = 2 };
inline constexpr int kHeaderFieldCount = 3;

// What the translator said of a message: findings accepted, bound to a hash
// of both texts, and a source change reviewed, bound to a hash of the
// reference text. Either comes back when its texts change. A text the
// memory or the machine filled in carries its mark (from-memory,
// machine-translated) while both texts stay as filled, until reviewed.
struct ReviewState {
    std::uint16_t accepted = 0;  // a CheckMask
    std::uint64_t acceptedHash = 0;
    bool reviewed = false;
    std::uint64_t reviewedHash = 0;
    std::uint16_t filled = 0;  // a CheckMask of MessageMarks::kFilled
    std::uint64_t filledHash = 0;

    bool Empty() const noexcept { return accepted == 0 && !reviewed && filled == 0; }
    bool operator==(const ReviewState&) const = default;
};

// One change a user makes to a translation, as handed to
// TranslationState::Edit: new texts for messages of the custom table (one
// for a memo commit or a Replace, many for a Replace All), or a header
// field's new value.
struct TranslationEdit {
    enum class Kind : std::uint8_t { MessageText, ReplaceAll, HeaderField, Recovery, Accept, IgnoreWord, Import, Fill };

    struct NewText {
        int position;  // in the custom table
        std::string text;
    };

    // review: the translator confirmed the message (Enter in the memo),
    // which also clears its source-change mark, edited or not; confirmed
    // unchanged, its text and status stay.
    static TranslationEdit MessageText(int position, std::string text, bool review = false)
    {
        TranslationEdit edit;
        edit.kind = Kind::MessageText;
        edit.texts.push_back(NewText{position, std::move(text)});
        edit.review = review;
        return edit;
    }
    // The translator confirmed a message without changing it: its
    // source-change mark goes, its text and status stay.
    static TranslationEdit Review(int position)
    {
        TranslationEdit edit;
        edit.kind = Kind::MessageText;
        edit.review = true;
        edit.position = position;
        return edit;
    }
    // The translator says the findings a message has now are intended.
    static TranslationEdit Accept(int position)
    {
        TranslationEdit edit;
        edit.kind = Kind::Accept;
        edit.position = position;
        return edit;
    }
    // The spelling check leaves a word alone in this file from now on.
    static TranslationEdit IgnoreWord(std::string word)
    {
        TranslationEdit edit;
        edit.kind = Kind::IgnoreWord;
        edit.value = std::move(word);
        return edit;
    }
    static TranslationEdit ReplaceAll(std::vector<NewText> texts)
    {
        TranslationEdit edit;
        edit.kind = Kind::ReplaceAll;
        edit.texts = std::move(texts);
        return edit;
    }
    // Translations read back from a translation platform's file.
    static TranslationEdit Import(std::vector<NewText> texts)
    {
        TranslationEdit edit;
        edit.kind = Kind::Import;
        edit.texts = std::move(texts);
        return edit;
    }
    // Texts for New messages from the memory or the machine, each marked
    // (CheckId::FromMemory or MachineTranslated) until reviewed.
    static TranslationEdit Fill(std::vector<NewText> texts, CheckId mark)
    {
        TranslationEdit edit;
        edit.kind = Kind::Fill;
        edit.texts = std::move(texts);
        edit.mark = mark;
        return edit;
    }
    // Texts and review states of a journal of edits a closed session did not save.
    static TranslationEdit Recovery(std::vector<NewText> texts,
                                    std::vector<std::pair<int, ReviewState>> reviews = {})
    {
        TranslationEdit edit;
        edit.kind = Kind::Recovery;
        edit.texts = std::move(texts);
        edit.reviews = std::move(reviews);
        return edit;
    }
    // Keystrokes of one visit of a field (same non-zero visit) make one edit.
    static TranslationEdit HeaderField(THeaderField field, std::string value, unsigned visit = 0)
    {
        TranslationEdit edit;
        edit.kind = Kind::HeaderField;
        edit.field = field;
        edit.value = std::move(value);
        edit.visit = visit;
        return edit;
    }

    Kind kind = Kind::MessageText;
    std::vector<NewText> texts;
    THeaderField field = THeaderField::LanguageCode;
    std::string value;  // of HeaderField; the word of IgnoreWord
    unsigned visit = 0;
    bool review = false;
    int position = -1;  // of Accept and Review
    CheckId mark = CheckId::FromMemory;  // of Fill
    std::vector<std::pair<int, ReviewState>> reviews;  // of Recovery
};

// An edit as the document applied it, with what it replaced, so that it can
// be taken back. Texts are views of what the document holds (file buffers,
// its arenas), which live as long as the history: both go with a load.
struct TEditRecord {
    struct MessageChange {
        int position;
        std::string_view oldText;
        TMsgStatus oldStatus;
        std::string_view newText;
        TMsgStatus newStatus;
    };

    struct ReviewChange {
        int position;
        ReviewState before;
        ReviewState after;
    };

    TranslationEdit::Kind kind = TranslationEdit::Kind::MessageText;
    std::vector<MessageChange> messages;
    std::vector<ReviewChange> reviews;
    THeaderField field = THeaderField::LanguageCode;
    std::string oldValue;
    std::string newValue;  // of a header field; the word of IgnoreWord
    unsigned visit = 0;
};

}  // namespace glossator
