// A large file, its pairs checked in turn or beside the merge, gets the same
// marks as each pair checked alone and the groups judged alone.
#include "translation/merge_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    std::vector<std::string> customLines;
    for (int i = 0; i < kMessages; ++i) {
        const std::string key = std::to_string(i);
        // Every fifth text repeats one of 40, so the groups are many.
        std::string text = i % 5 == 0 ? "Shared text " : "Text ";
        text.append(std::to_string(i % 5 == 0 ? i % 40 : i));
        text.append(" of %1.");
        reference.append(key).append("=\"").append(text).append("\"\r\n");
        if (i % 13 == 0)
            continue;  // new
        // Appended, not "literal" + string: GCC 12's optimiser takes that for an overlapping copy.
        std::string translation = text;
        if (i % 3 != 2) {
            translation = "Testo ";
            translation.append(std::to_string(i % 3 == 0 && i % 5 == 0 ? (i / 7) % 2 : i));
            translation.append(i % 3 == 0 ? " di %1." : " senza segnaposto");
        }
        customLines.push_back(key);
        customLines.back().append("=\"").append(translation).append("\"\r\n");
    }
    // Written in an order of its own: the merge hands pairs over in file order.
    std::string custom;
    for (auto line = customLines.rbegin(); line != customLines.rend(); ++line)
        custom.append(*line);
    for (const MergeChecks::Mode mode : {MergeChecks::Mode::InTurn, MergeChecks::Mode::Beside}) {
        SCOPED_TRACE(mode == MergeChecks::Mode::Beside ? "beside" : "in turn");
        MergeChecks::SetMode(mode);
        testing::MergeFixture f(fkLng, idNumeric, reference);
        f.Merge(custom);
        MergeChecks::SetMode(MergeChecks::Mode::Beside);
        // Judged alone, the groups are sorted another way than beside the merge.
        const TMsgList& references = f.t.LST_MsgOriginale();
        const TMsgList& translations = f.t.LST_MsgUtente();
        ConsistencyGroups groups;
        groups.Build(references, translations);
        int withFindings = 0;
        for (int position = 0; position < translations.Count(); ++position) {
            const TMsgElement& message = *translations.Objects(position);
            CheckMask expected = message.Status == msDone
                                     ? CheckMessage(fkLng, references.Objects(position)->Text, message.Text)
                                     : CheckMask{0};
            if (groups.Marked(position))
                expected |= CheckBit(CheckId::Inconsistent);
            ASSERT_EQ(message.Marks & MessageMarks::kFindings, expected) << "position " << position;
            withFindings += expected != 0;
        }
        EXPECT_GT(withFindings, kMessages / 4);
        EXPECT_EQ(f.t.WarningCount(), withFindings);
    }
}

}  // namespace
}  // namespace glossator
