/*
 * Cuts a message text into runs of words, codes and control characters. One pass walks the bytes:
 * a control byte becomes a run of its own, a byte that starts a code hands over the whole code,
 * and the rest gathers in a buffer that is flushed before the next run. What counts as a code
 * depends on the file kind given to the splitter.
 */
#include "exchange/inline_codes.h"

#include "translation/text_tokens.h"

namespace glossator {

namespace {

// Taken as unsigned, so that bytes from 0x80 up, the parts of UTF-8 sequences, do not pass for
// negative and thus small values. A carriage return counts as a control.
bool IsControl(unsigned char c) noexcept
{
    return (c < 0x20 && c != '\t' && c != '\n');
}

class CodeSplitter {
public:
    CodeSplitter(TFileKind kind, std::string_view text) : kind_(kind), s_(text) {}

    std::vector<TextRun> Run()
    {
        std::size_t i = 0;
        while (i < s_.size()) {
            if (IsControl(static_cast<unsigned char>(s_[i]))) {
                Take(TextRun::Kind::Control, i, 1);
                ++i;
                continue;
            }
            const std::size_t length = CodeAt(i);
            if (length == 0) {
                text_.push_back(s_[i]);
                ++i;
                continue;
            }
            Take(TextRun::Kind::Code, i, length);
            i += length;
        }
        FlushText();
        // Moves the result out, so a splitter serves for one call.
        return std::move(runs_);
    }

private:
    char At(std::size_t i) const noexcept { return i < s_.size() ? s_[i] : '\0'; }

    void FlushText()
    {
        if (!text_.empty())
            runs_.push_back(TextRun{TextRun::Kind::Text, std::move(text_)});
        // A moved-from string has no certain content, so it is emptied before it gathers again.
        text_.clear();
    }

    void Take(TextRun::Kind kind, std::size_t at, std::size_t length)
    {
        FlushText();
        runs_.push_back(TextRun{kind, std::string(s_.substr(at, length))});
    }

    // Length of the code that starts at i; 0 when none does.
    std::size_t CodeAt(std::size_t i) const noexcept
    {
        switch (s_[i]) {
        case '%':
            return Percent(i);
        case '&':
            return Ampersand(i);
        case '{':
            return Brace(i);
        case '[':
            return kind_ == fkIsl ? Bracket(i) : 0;
        case '\\':
            return kind_ != fkIsl && i + 1 < s_.size() ? 2 : 0;
        default:
            return 0;
        }
    }

    std::size_t Percent(std::size_t i) const noexcept
    {
        const char next = At(i + 1);
        if (next == '%')
            return 2;
        if (next == 'n' && kind_ != fkLng)
            return 2;
        // Tried before %1..%9, so that a conversion whose width begins with a digit is taken
        // whole. The digit test leaves the percent sign in "50%ige" as text, yet "50%1" still
        // reaches the rule below and gives a code.
        if (kind_ != fkIsl && next != ' ' && next != '\t' && !AfterDigit(i)) {
            text_tokens::Conversion conversion;
            if (text_tokens::ParseConversion(s_, i, conversion))
                return conversion.length;
        }
        if (next >= '1' && next <= '9')
            return 2;
        return 0;
    }

    // "50%ige": a percent sign right after a digit is text.
    bool AfterDigit(std::size_t i) const noexcept { return i > 0 && s_[i - 1] >= '0' && s_[i - 1] <= '9'; }

    std::size_t Ampersand(std::size_t i) const noexcept
    {
        if (At(i + 1) == '&')
            return 2;
        // The next byte need not be a letter, only not a blank; a lone & at the end of the text
        // stays text.
        return i + 1 < s_.size() && text_tokens::BlankAt(s_, i + 1) == 0 ? 1 : 0;
    }

    // {name}, {0}, {0:N2}, {cm:Key,arg}: up to 64 bytes without blanks or braces.
    std::size_t Brace(std::size_t i) const noexcept
    {
        if (At(i + 1) == '{')
            return 2;
        constexpr std::size_t kLongest = 64;
        for (std::size_t j = i + 1; j < s_.size() && j - i <= kLongest; ++j) {
            const char c = s_[j];
            // "{0}" gives j - i + 1 = 3; the empty pair "{}" is text.
            if (c == '}')
                return j > i + 1 ? j - i + 1 : 0;
            if (c == '{' || c == ' ' || c == '\t' || c == '\n' || IsControl(static_cast<unsigned char>(c)))
                return 0;
        }
        return 0;
    }

    std::size_t Bracket(std::size_t i) const noexcept
    {
        const int k = text_tokens::ConstantAt(s_, i);
        return k < 0 ? 0 : text_tokens::kConstants[k].size();
    }

    TFileKind kind_;
    std::string_view s_;
    std::string text_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> SplitInlineCodes(TFileKind kind, std::string_view text)
{
    return CodeSplitter(kind, text).Run();
}

}  // namespace glossator
