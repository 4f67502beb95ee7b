#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "translation/msg_element.h"
#include "translation/translation_edit.h"

namespace glossator {

// What the messages and header fields an edit touched held at the clean
// point (the last load or save), kept from their first touch on. The
// unsaved changes are what differs from it, however the history got there:
// edits undone, undone past a save, or cut off from the save by a new edit.
class CleanPoint {
public:
    struct Message {
        std::string_view text;  // a view of the document's texts, which a load frees with this
        TMsgStatus status;
    };

    // The document is clean as it stands.
    void Reset() noexcept;
    // What they hold before an edit, an undo or a redo changes them; only
    // the first touch since the clean point counts.
    void Touch(int position, std::string_view text, TMsgStatus status);
    void TouchReview(int position, const ReviewState& review);
    void TouchHeader(THeaderField field, const std::string& value);
    // Whether a word was ignored in this file before an edit ignores it or
    // an undo takes that back.
    void TouchWord(const std::string& word, bool ignored);
    // Room for this many more touches (one large edit).
    void Expect(std::size_t touches);

    // None when untouched since the clean point.
    const Message* Find(int position) const noexcept;
    const ReviewState* FindReview(int position) const noexcept;
    const std::optional<std::string>& Header(THeaderField field) const noexcept
    {
        return headers_[static_cast<std::size_t>(field)];
    }
    // Each text kept, for a compaction of the document's texts that moves them.
    template <class Visit>
    void ForEachText(Visit visit)
    {
        for (auto& entry : messages_)
            visit(entry.second.text);
    }
    // The words touched and whether each was ignored at the clean point.
    const std::map<std::string, bool>& Words() const noexcept { return words_; }
    // The positions touched (texts or review states), ascending.
    std::vector<int> Touched() const;

private:
    std::unordered_map<int, Message> messages_;
    std::unordered_map<int, ReviewState> reviews_;
    std::array<std::optional<std::string>, kHeaderFieldCount> headers_;
    std::map<std::string, bool> words_;
};

}  // namespace glossator
