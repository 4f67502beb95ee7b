#pragma once

#include <cstdint>
#include <string_view>

namespace glossator {

// What a translation's language writes at the end of a text where English
// writes something else, and is no fault.
enum class EndingRules : std::uint8_t {
    Plain,
    // Japanese, Chinese: their own full stop (。 ．) added where the
    // reference has none, or where a question is put as a request.
    OwnFullStop,
    // Urdu, Hindi and the other languages whose script has a full stop of
    // its own (۔ । ። ။ ។ །): it added where the reference has none.
    ScriptFullStop,
    // Thai, Lao: no final period or question mark.
    NoFinalStop,
    // Armenian: its full stop (։) added where the reference has none; the
    // mijaket (. ․) and the but (՝) where English has a colon; questions and
    // exclamations marked over a word, not at the end.
    Armenian,
};

// How a text ends. Unjudged: a mark whose meaning depends on the language
// (';' is the Greek question mark); no finding is made on it.
enum EndMark : std::uint8_t { kNoMark, kFullStop, kColon, kQuestion, kExclamation, kEllipsis, kUnjudged };

// The end mark of a text behind blanks and closing quotes or brackets, as
// written (empty for none).
struct TextEnd {
    EndMark mark = kNoMark;
    std::string_view spelled;
    std::string_view text;
};
TextEnd EndOf(std::string_view text) noexcept;

// Whether the end of a translation is a fault against its reference's end
// under its language's rules.
bool EndsDiffer(const TextEnd& reference, const TextEnd& translation, EndingRules rules) noexcept;

// ".", ":", "?", "!", "..."; empty for none.
std::string_view EndMarkName(EndMark mark) noexcept;

}  // namespace glossator
