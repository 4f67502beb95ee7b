// Checks that look beyond a message's own texts: the end punctuation its
// language allows, and one English text translated more than one way.
#include <algorithm>

#include "translation/text_language.h"
#include "translation/translation_state.h"

namespace glossator {

EndingRules TranslationState::LanguageEndings() const
{
    LanguageFacts facts;
    if (fileKind_ == fkIsl) {
        // A value the translation lacks is the reference's, which says nothing of it.
        const auto value = [this](std::string_view key) -> std::string_view {
            const int at = LangOptionsPosition(key);
            const TMsgElement* message = at >= 0 ? LST_MsgUtente().Objects(at) : nullptr;
            return message && message->Status != msNew ? message->Text : std::string_view();
        };
        facts.languageId = value("LanguageID");
        facts.codePage = value("LanguageCodePage");
        facts.name = value("LanguageName");
    } else {
        facts.code = LanguageCode();
        facts.name = LanguageName();
    }
    return EndingRulesOf(facts);
}

void TranslationState::CheckAcrossMessages(ConsistencyGroups::ReferenceGroups groups)
{
    endings_ = LanguageEndings();
    const int count = std::min(LST_MsgOriginale().Count(), LST_MsgUtente().Count());
    // The merge checked the ends under no language's rules; a language's
    // rules only ever allow more, so only the ends found need a second look.
    if (endings_ != EndingRules::Plain)
        for (int position = 0; position < count; ++position) {
            TMsgElement& message = *custom_.Messages().Objects(position);
            if (message.Marks & CheckBit(CheckId::EndPunctuation))
                review_.Marks().Set(message.Marks, CheckMessage(fileKind_, LST_MsgOriginale().Objects(position)->Text,
                                                       message.Text, endings_));
        }
    consistency_.Build(std::move(groups), LST_MsgUtente());
    for (const int position : consistency_.MarkedPositions()) {
        TMsgElement& message = *custom_.Messages().Objects(position);
        review_.Marks().Set(message.Marks, static_cast<CheckMask>(message.Marks | CheckBit(CheckId::Inconsistent)));
    }
}

bool TranslationState::RejudgeEndings()
{
    const EndingRules endings = LanguageEndings();
    if (endings == endings_)
        return false;
    // Rare (an edit of the language), so the whole file.
    endings_ = endings;
    for (int position = 0; position < LST_MsgUtente().Count(); ++position)
        RefreshMarks(position);
    return true;
}

void TranslationState::HeaderFieldEdited()
{
    if (!RejudgeEndings())
        return;
    Notify([](TranslationListener& listener) {
        listener.MarksChanged({});
        listener.CountersChanged();
    });
}

std::optional<std::vector<int>> TranslationState::RecheckAcrossMessages(const std::vector<int>& positions)
{
    if (LanguageEndings() != endings_) {
        consistency_.Rejudge(positions, LST_MsgUtente());
        RejudgeEndings();
        return std::nullopt;
    }
    std::vector<int> changed = consistency_.Rejudge(positions, LST_MsgUtente());
    for (const int position : changed)
        RefreshMarks(position);
    std::vector<int> all;
    all.reserve(positions.size() + changed.size());
    std::set_union(positions.begin(), positions.end(), changed.begin(), changed.end(), std::back_inserter(all));
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

CheckMask TranslationState::AcrossMarks(int position) const noexcept
{
    return consistency_.Marked(position) ? CheckBit(CheckId::Inconsistent) : CheckMask{0};
}

Finding TranslationState::DescribeInconsistency(int position) const
{
    return consistency_.Describe(position, LST_MsgUtente(), [this](int member) {
        return ShownKey(LST_MsgOriginale().Entries()[static_cast<std::size_t>(member)]);
    });
}

}  // namespace glossator
