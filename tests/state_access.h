#pragma once

#include <string_view>

#include "translation/translation_state.h"

namespace glossator {

// What a few tests set up by hand that no file could give them: keys with
// a chosen shown width, counters beyond any small fixture.
struct TranslationStateAccess {
    static void Fill(TranslationState& state, const std::vector<std::string>& keys, TIdentifierKind id,
                     int maxKeyLength)
    {
        state.identifierKind_ = id;
        state.reference_.maxKeyLength_ = maxKeyLength;
        for (const auto& key : keys) {
            state.reference_.messages_.Add(key, TMsgElement());
            state.custom_.messages_.Add(key, TMsgElement());
        }
    }
    // A message of the translation, to put there what no edit would.
    static TMsgElement& CustomMessage(TranslationState& state, int position)
    {
        return *state.custom_.messages_.Objects(position);
    }
    static void FreeCustomMessages(TranslationState& state) { state.FreeMessages(state.custom_.messages_); }
    static void SetCounts(TranslationState& state, int total, int deleted, int inserted)
    {
        state.totalCount_ = total;
        state.custom_.deletedCount_ = deleted;
        state.custom_.insertedCount_ = inserted;
    }
};

}  // namespace glossator
