#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "translation/outside_check.h"

namespace glossator {

// The findings of an outside check, held sparsely: which messages were
// checked (a bit each, only once anything was) and the findings of those
// that have any. A merge, a new check or new ignored words start a new
// generation, which tells results computed before from those after.
class OutsideFindings {
public:
    void SetCheck(std::shared_ptr<const OutsideCheck> check) noexcept
    {
        check_ = std::move(check);
        Forget();
    }
    const OutsideCheck* Check() const noexcept { return check_.get(); }
    // Nothing checked any more.
    void Forget() noexcept
    {
        findings_.clear();
        checked_.clear();
        ++generation_;
    }
    std::uint64_t Generation() const noexcept { return generation_; }
    void NewGeneration() noexcept { ++generation_; }

    bool Checked(int position) const noexcept
    {
        return position >= 0 && static_cast<std::size_t>(position) < checked_.size() &&
               checked_[static_cast<std::size_t>(position)];
    }
    // What a check found (none) for a position of a table of count messages.
    void Put(int position, std::optional<Finding> finding, int count);
    // The position is to be checked again.
    void Unmark(int position) noexcept;
    const Finding* FindingAt(int position) const noexcept
    {
        const auto found = findings_.find(position);
        return found == findings_.end() ? nullptr : &found->second;
    }
    // The positions with findings, ascending.
    std::vector<int> FoundPositions() const;

private:
    std::shared_ptr<const OutsideCheck> check_;
    std::map<int, Finding> findings_;
    std::vector<bool> checked_;
    std::uint64_t generation_ = 0;
};

}  // namespace glossator
