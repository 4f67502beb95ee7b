/*
 * Runs an outside check over a batch of copied texts and keeps its outcomes by message position,
 * where a checked bit without a map entry means that nothing was found.
 */
#include "translation/outside_findings.h"

namespace glossator {

std::vector<OutsideCheckResult> RunOutsideCheck(const OutsideCheck& check, const OutsideCheckBatch& batch)
{
    const OutsideCheckContext context{batch.ignoredWords};
    std::vector<OutsideCheckResult> results;
    results.reserve(batch.tasks.size());
    for (const OutsideCheckTask& task : batch.tasks)
        results.push_back(
            {task.position, task.translation, check.Examine(batch.kind, task.reference, task.translation, context)});
    return results;
}

void OutsideFindings::Put(int position, std::optional<Finding> finding, int count)
{
    if (position < 0 || position >= count)
        return;
    // A table of another size keeps the bits already set below the new count; added positions
    // start unchecked.
    if (checked_.size() != static_cast<std::size_t>(count))
        checked_.resize(static_cast<std::size_t>(count));
    checked_[static_cast<std::size_t>(position)] = true;
    // An outcome without a finding also erases the finding of an earlier check of this position.
    if (finding)
        findings_[position] = std::move(*finding);
    else
        findings_.erase(position);
}

void OutsideFindings::Unmark(int position) noexcept
{
    if (Checked(position))
        checked_[static_cast<std::size_t>(position)] = false;
    findings_.erase(position);
}

std::vector<int> OutsideFindings::FoundPositions() const
{
    std::vector<int> positions;
    positions.reserve(findings_.size());
    for (const auto& [position, finding] : findings_)
        positions.push_back(position);
    return positions;
}

}  // namespace glossator
