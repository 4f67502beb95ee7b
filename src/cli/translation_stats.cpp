/*
 * Copies the counters and header fields of a merged translation into a plain struct, counting the
 * messages by status itself and asking the state for the rest.
 */
#include "cli/translation_stats.h"

#include "platform/text_encoding.h"

namespace glossator::cli {

TranslationStats CollectStats(const TranslationState& t)
{
    TranslationStats s;
    s.total = t.TotalCount();
    s.deleted = t.DeletedCount();
    s.inserted = t.InsertedCount();
    for (const auto& entry : t.LST_MsgUtente().Entries()) {
        switch (entry.message.Status) {
        case msNew:
            ++s.newCount;
            break;
        case msDone:
            ++s.done;
            break;
        case msToDo:
            ++s.todo;
            break;
        case msModified:
            ++s.modified;
            break;
        default:
            break;
        }
    }
    s.language = t.LanguageCode();
    s.languageName = t.LanguageName();
    s.charset = t.Charset();
    s.encoding = EncodingName(t.WrittenEncoding());
    s.warnings = t.WarningCount();
    // Left unset without a previous reference, so that a report can tell "not compared" from a
    // comparison that found 0.
    if (!t.PreviousPath().empty()) {
        s.changed = t.ChangedCount();
        s.previousOnly = t.PreviousOnlyCount();
    }
    return s;
}

}  // namespace glossator::cli
