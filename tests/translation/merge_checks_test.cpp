// A file large enough that the merge checks its pairs beside it gets the same
// marks as each pair checked alone and the groups judged alone.
#include <gtest/gtest.h>

#include "merge_fixture.h"
#include "translation/consistency_groups.h"
#include "translation/message_checks.h"
#include "translation/message_marks.h"

namespace glossator {
namespace {

TEST(MergeChecks, ALargeMergeMarksAsEachPairCheckedAlone)
{
    constexpr int kMessages = 30000;
    std::string reference;
    std::string custom;
    for (int i = 0; i < kMessages; ++i) {
        const std::string key = std::to_string(i);
        // Every fifth text repeats one of 40, so the groups are many.
        std::string text = i % 5 == 0 ? "Shared text " : "Text ";
        text.append(std::to_string(i % 5 == 0 ? i % 40 : i));
        text.append(" of %1.");
        reference.append(key).append("=\"").append(text).append("\"\r\n");
        if (i % 13 == 0)
            continue;  // new
        std::string translation = text;
        if (i % 3 == 0)
            translation = "Testo " + std::to_string(i % 5 == 0 ? (i / 7) % 2 : i) + " di %1.";
        else if (i % 3 == 1)
            translation = "Testo " + std::to_string(i) + " senza segnaposto";
        // Written in an order of its own: the merge hands pairs over in file order.
        custom.insert(0, key + "=\"" + translation + "\"\r\n");
    }
    testing::MergeFixture f(fkLng, idNumeric, reference);
    f.Merge(custom);
    const TMsgList& references = f.t.LST_MsgOriginale();
    const TMsgList& translations = f.t.LST_MsgUtente();
    ConsistencyGroups groups;
    groups.Build(references, translations);
    int withFindings = 0;
    for (int position = 0; position < translations.Count(); ++position) {
        const TMsgElement& message = *translations.Objects(position);
        CheckMask expected = message.Status == msDone
                                 ? CheckMessage(fkLng, references.Objects(position)->Text, message.Text)
                                 : CheckMask {0};
        if (groups.Marked(position))
            expected |= CheckBit(CheckId::Inconsistent);
        ASSERT_EQ(message.Marks & MessageMarks::kFindings, expected) << "position " << position;
        withFindings += expected != 0;
    }
    EXPECT_GT(withFindings, kMessages / 4);
    EXPECT_EQ(f.t.WarningCount(), withFindings);
}

}  // namespace
}  // namespace glossator
