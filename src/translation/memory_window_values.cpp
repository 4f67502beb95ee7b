/*
 * Stores the language code and the charset in lower case, and runs the charset handler only when
 * the lower-cased text differs from the one held.
 */
#include "translation/memory_window_values.h"

#include "platform/case_mapping.h"

namespace glossator {

void MemoryWindowValues::SetLanguageCode(const std::string& code)
{
    languageCode_ = LowerCase(code);
}

void MemoryWindowValues::SetCharset(const std::string& charset)
{
    std::string lowered = LowerCase(charset);
    if (lowered == charset_)
        return;  // same text: no change, no handler
    charset_ = std::move(lowered);
    if (charsetChange_)
        charsetChange_(charset_);
}

}  // namespace glossator
