#include "cli/translation_stats.h"

#include "platform/text_encoding.h"

namespace glossator::cli {

TranslationStats CollectStats(const StandaloneTranslation& t)
{
    TranslationStats s;
    s.total = t.state.TotalCount;
    s.deleted = t.state.DeletedCount;
    s.inserted = t.state.InsertedCount;
    for (const auto& entry : t.state.LST_MsgUtente.Entries()) {
        switch (entry.object->Status) {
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
    s.language = t.values.LanguageCode();
    s.languageName = t.values.LanguageName();
    s.charset = t.values.Charset();
    s.encoding = EncodingName(t.state.WrittenEncoding());
    return s;
}

}  // namespace glossator::cli
