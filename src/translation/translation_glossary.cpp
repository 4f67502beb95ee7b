// The glossary's check: findings of a check outside the document, kept as
// spelling's are, for the messages it looks at.
#include <algorithm>

#include "translation/translation_state.h"

namespace glossator {

void TranslationState::SetGlossaryCheck(std::shared_ptr<const OutsideCheck> check)
{
    SetOutsideCheck(glossary_, std::move(check));
}

// Looks at the messages the check has not seen yet; the others keep their finding, so a repeated
// call costs little.
void TranslationState::CheckGlossaryEverywhere()
{
    if (glossary_.Check() == nullptr)
        return;
    const MarkCounts before = CountMarks();
    std::vector<int> marked;
    for (int position = 0, count = custom_.Messages().Count(); position < count; ++position) {
        if (glossary_.Checked(position))
            continue;
        // Has to come before RefreshMarks, which reads the new finding through GlossaryMarks.
        RecheckOutside(glossary_, position);
        const CheckMask was = Marks(position);
        RefreshMarks(position);
        if (Marks(position) != was)
            marked.push_back(position);
    }
    // Listeners take an empty list as a change of all marks, so nothing may be sent when no mark
    // changed.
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
