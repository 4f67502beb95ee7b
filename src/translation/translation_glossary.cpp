// The glossary's check: findings of a check outside the document, kept as
// spelling's are, for the messages it looks at.
#include <algorithm>

#include "translation/translation_state.h"

namespace glossator {

void TranslationState::SetGlossaryCheck(std::shared_ptr<const OutsideCheck> check)
{
    const std::vector<int> had = glossary_.FoundPositions();
    const MarkCounts before = CountMarks();
    glossary_.SetCheck(std::move(check));
    for (const int position : had)
        RefreshMarks(position);
    if (!had.empty())
        Notify([&](TranslationListener& listener) {
            listener.MarksChanged(had);
            if (before != CountMarks())
                listener.CountersChanged();
        });
}

void TranslationState::CheckGlossaryEverywhere()
{
    if (glossary_.Check() == nullptr)
        return;
    const MarkCounts before = CountMarks();
    std::vector<int> marked;
    for (int position = 0, count = custom_.Messages().Count(); position < count; ++position) {
        if (glossary_.Checked(position))
            continue;
        RecheckOutside(glossary_, position);
        const CheckMask was = Marks(position);
        RefreshMarks(position);
        if (Marks(position) != was)
            marked.push_back(position);
    }
    if (marked.empty())
        return;
    Notify([&](TranslationListener& listener) {
        listener.MarksChanged(marked);
        if (before != CountMarks())
            listener.CountersChanged();
    });
}

CheckMask TranslationState::GlossaryMarks(int position) const noexcept
{
    return glossary_.FindingAt(position) ? CheckBit(CheckId::Glossary) : CheckMask{0};
}

}  // namespace glossator
