#include "translation/merge_checks.h"

#include <system_error>

#include "translation/message_checks.h"

namespace glossator {

namespace {

// Below this a thread costs more than it saves.
constexpr std::size_t kWorthAThread = 20000;
// The merge hands positions over in runs of this many, to a ring of that
// many runs: a quarter of a megabyte whatever the file's size.
constexpr std::size_t kRun = 4096;
constexpr std::size_t kRing = 16 * kRun;
// Checked in turn: positions kept until there are this many.
constexpr std::size_t kBatch = 256;

std::atomic<MergeChecks::Mode> mode {MergeChecks::Mode::Beside};

}  // namespace

void MergeChecks::SetMode(Mode chosen) noexcept
{
    mode.store(chosen);
}

MergeChecks::MergeChecks(TFileKind kind, const MessageTable& reference, MessageTable& custom, MessageMarks& marks)
    : kind_(kind), reference_(reference), custom_(custom), marks_(marks)
{
    const Mode chosen = mode.load();
    none_ = chosen == Mode::None;
    batch_.reserve(kBatch);
    const std::size_t count = custom.Entries().size();
    if (chosen != Mode::Beside || count < kWorthAThread || std::thread::hardware_concurrency() == 1)
        return;
    try {
        ring_.resize(kRing);
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        ring_ = {};  // no thread to be had: in turn
    }
}

MergeChecks::~MergeChecks()
{
    if (thread_.joinable()) {
        Publish(pushed_ | kClosed);
        thread_.join();
    }
}

void MergeChecks::CheckNow(std::uint32_t position, MessageMarks& marks)
{
    const auto at = static_cast<int>(position);
    TMsgElement& message = *custom_.Objects(at);
    marks.Set(message.Marks, CheckMessage(kind_, reference_.Objects(at)->Text, message.Text));
}

void MergeChecks::Check(std::uint32_t position)
{
    if (none_)
        return;
    if (!thread_.joinable()) {
        // The merge goes through the file in its own order, so the texts of
        // a position are rarely in cache: checked a batch at a time, each
        // pair fetched a few ahead.
        batch_.push_back(position);
        if (batch_.size() == kBatch)
            CheckBatch();
        return;
    }
    if (pushed_ - takenSeen_ == kRing) {
        takenSeen_ = taken_.load(std::memory_order_acquire);
        if (pushed_ - takenSeen_ == kRing) {
            // Full (the thread is grouping, or slow): this one is checked
            // here, and what is pushed goes over.
            Publish(pushed_);
            CheckNow(position, overflowMarks_);
            return;
        }
    }
    ring_[pushed_ % kRing] = position;
    if (++pushed_ % kRun == 0)
        Publish(pushed_);
}

void MergeChecks::CheckBatch()
{
    constexpr std::size_t kAhead = 8;
    const auto& reference = reference_.Entries();
    const auto& custom = custom_.Entries();
    for (std::size_t k = 0; k < batch_.size() && k < kAhead; ++k) {
        __builtin_prefetch(reference[batch_[k]].message.Text.data());
        __builtin_prefetch(custom[batch_[k]].message.Text.data());
    }
    for (std::size_t k = 0; k < batch_.size(); ++k) {
        if (k + kAhead < batch_.size()) {
            __builtin_prefetch(reference[batch_[k + kAhead]].message.Text.data());
            __builtin_prefetch(custom[batch_[k + kAhead]].message.Text.data());
        }
        CheckNow(batch_[k], marks_);
    }
    batch_.clear();
}

void MergeChecks::Publish(std::size_t value)
{
    published_.store(value, std::memory_order_release);
    published_.notify_one();
}

ConsistencyGroups::ReferenceGroups MergeChecks::Finish()
{
    if (none_)
        return {};
    if (!thread_.joinable()) {
        CheckBatch();
        return ConsistencyGroups::GroupReference(reference_, custom_.Entries().size());
    }
    Publish(pushed_ | kClosed);
    thread_.join();
    if (error_)
        std::rethrow_exception(error_);
    marks_.Add(besideMarks_);
    marks_.Add(overflowMarks_);
    return std::move(groups_);
}

void MergeChecks::Run() noexcept
{
    try {
        // The groups need the reference alone: found while the merge reads its first runs.
        groups_ = ConsistencyGroups::GroupReference(reference_, custom_.Entries().size(),
                                                    ConsistencyGroups::SortMemory::InPlace);
        constexpr std::size_t kAhead = 8;
        const auto& reference = reference_.Entries();
        const auto& custom = custom_.Entries();
        std::size_t done = 0;
        for (;;) {
            const std::size_t published = published_.load(std::memory_order_acquire);
            const std::size_t end = published & ~kClosed;
            for (; done < end; ++done) {
                if (done + kAhead < end) {
                    const std::uint32_t ahead = ring_[(done + kAhead) % kRing];
                    __builtin_prefetch(reference[ahead].message.Text.data());
                    __builtin_prefetch(custom[ahead].message.Text.data());
                }
                CheckNow(ring_[done % kRing], besideMarks_);
            }
            taken_.store(done, std::memory_order_release);
            if (published & kClosed)
                return;
            published_.wait(published, std::memory_order_acquire);
        }
    } catch (...) {
        error_ = std::current_exception();
    }
}

}  // namespace glossator
