// The message checks and the word diff on any pair of texts: no crash, no
// read beyond the texts, the fast mask and the sentences agree, a text is
// never at odds with itself, and a diff puts both texts back together.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "translation/finding_text.h"
#include "translation/message_checks.h"
#include "translation/word_diff.h"

using namespace glossator;

namespace {

// Each text in its own allocation of its exact size, so that the sanitizer
// sees a read past its end.
std::unique_ptr<char[]> Exact(std::string_view text)
{
    auto copy = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), copy.get());
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto kind = static_cast<TFileKind>(fkLng + data[0] % 3);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // Reference and translation split at the first NUL.
    const std::size_t split = rest.find('\0');
    const std::string_view referenceBytes = rest.substr(0, split);
    const std::string_view translationBytes = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    const auto referenceCopy = Exact(referenceBytes);
    const auto translationCopy = Exact(translationBytes);
    const std::string_view reference(referenceCopy.get(), referenceBytes.size());
    const std::string_view translation(translationCopy.get(), translationBytes.size());

    const CheckMask mask = CheckMessage(kind, reference, translation);
    CheckMask described = 0;
    for (const Finding& finding : DescribeMessageFindings(kind, reference, translation)) {
        FUZZ_CHECK(!FindingText(finding).empty(), fuzz::Show(reference) + " / " + fuzz::Show(translation));
        described |= CheckBit(finding.check);
    }
    FUZZ_CHECK(mask == described, fuzz::Show(reference) + " / " + fuzz::Show(translation));
    FUZZ_CHECK(CheckMessage(kind, reference, reference) == 0, fuzz::Show(reference));

    if (const auto segments = WordDiff(reference, translation, std::size_t{1} << 16)) {
        std::string before;
        std::string after;
        for (const DiffSegment& segment : *segments) {
            if (segment.kind != DiffSegment::Kind::Added)
                before += segment.text;
            if (segment.kind != DiffSegment::Kind::Removed)
                after += segment.text;
        }
        FUZZ_CHECK(before == reference && after == translation,
                   fuzz::Show(reference) + " / " + fuzz::Show(translation));
    }
    return 0;
}
