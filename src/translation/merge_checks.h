#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "translation/consistency_groups.h"
#include "translation/msg_element.h"
#include "translation/message_marks.h"
#include "translation/message_table.h"

namespace glossator {

// The checks a merge runs: each pair of texts it completes, and which of the
// reference's texts are equal. For a large file they run on a thread of their
// own beside the merge, taking the pairs as the merge hands them over; for a
// small one, or without a second thread, in turn.
class MergeChecks {
public:
    // How merges run the checks from now on: beside (a large file, a second
    // core) unless a test or a benchmark asks for them in turn or for none at
    // all. On a quiet machine with 1M messages, beside added 5% to the merge's
    // time and 4% to its peak, in turn 14% and nothing.
    enum class Mode : unsigned char { Beside, InTurn, None };
    static void SetMode(Mode mode) noexcept;

    // The custom table is seeded; the reference stays as it is until Finish.
    MergeChecks(TFileKind kind, const MessageTable& reference, MessageTable& custom, MessageMarks& marks);
    // Waits for the thread: a merge that failed leaves nothing running.
    ~MergeChecks();
    MergeChecks(const MergeChecks&) = delete;
    MergeChecks& operator=(const MergeChecks&) = delete;

    // The merge has given this message its translation (and made it Done);
    // it touches it no more.
    void Check(std::uint32_t position);
    // After the last Check: the marks are set, and the reference's groups.
    ConsistencyGroups::ReferenceGroups Finish();

private:
    void CheckNow(std::uint32_t position, MessageMarks& marks);
    void CheckBatch();
    void Publish(std::size_t value);
    void Run() noexcept;

    bool none_ = false;
    TFileKind kind_;
    const MessageTable& reference_;
    MessageTable& custom_;
    MessageMarks& marks_;
    // Positions handed over, a ring: position n is at n % its size. The
    // merge writes only between taken_ and published_ + its size.
    std::vector<std::uint32_t> ring_;
    // Checked in turn: the positions not yet checked.
    std::vector<std::uint32_t> batch_;
    std::size_t pushed_ = 0;
    // How many positions the thread may take; kClosed once there are no more.
    std::atomic<std::size_t> published_ {0};
    // How many it has checked.
    std::atomic<std::size_t> taken_ {0};
    std::size_t takenSeen_ = 0;
    // The counts of the marks each side set, added to marks_ at the end.
    MessageMarks besideMarks_;
    MessageMarks overflowMarks_;
    static constexpr std::size_t kClosed = std::size_t {1} << (sizeof(std::size_t) * 8 - 1);
    ConsistencyGroups::ReferenceGroups groups_;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace glossator
