/*
 * Keeps the values that texts, review states, header fields and ignored words had before their
 * first change since the last Reset. The Touch methods must run before the change, while the old
 * value can still be read; later touches of the same item change nothing. The Find methods give
 * the kept value for comparison.
 */
#include "translation/clean_point.h"

#include <algorithm>

namespace glossator {

void CleanPoint::Reset() noexcept
{
    messages_.clear();
    reviews_.clear();
    for (auto& header : headers_)
        header.reset();
    words_.clear();
}

void CleanPoint::Touch(int position, std::string_view text, TMsgStatus status)
{
    // An existing entry is left alone: a second edit of position 7 does not replace what the first
    // one recorded.
    messages_.try_emplace(position, Message{text, status});
}

void CleanPoint::TouchReview(int position, const ReviewState& review)
{
    reviews_.try_emplace(position, review);
}

void CleanPoint::TouchHeader(THeaderField field, const std::string& value)
{
    auto& header = headers_[static_cast<std::size_t>(field)];
    if (!header)
        header = value;
}

void CleanPoint::TouchWord(const std::string& word, bool ignored)
{
    words_.try_emplace(word, ignored);
}

void CleanPoint::Expect(std::size_t touches)
{
    // Only for large edits: reserving for each small one would rehash every time.
    if (touches > 64)
        messages_.reserve(messages_.size() + touches);
}

const CleanPoint::Message* CleanPoint::Find(int position) const noexcept
{
    // The pointer outlasts later touches, since a rehash does not move the map's elements, but not
    // a Reset.
    const auto at = messages_.find(position);
    return at == messages_.end() ? nullptr : &at->second;
}

const ReviewState* CleanPoint::FindReview(int position) const noexcept
{
    const auto at = reviews_.find(position);
    return at == reviews_.end() ? nullptr : &at->second;
}

std::vector<int> CleanPoint::Touched() const
{
    std::vector<int> positions;
    positions.reserve(messages_.size() + reviews_.size());
    for (const auto& [position, message] : messages_)
        positions.push_back(position);
    for (const auto& [position, review] : reviews_)
        positions.push_back(position);
    // A position with both text and review touched is in the list twice, and unique drops only
    // neighbours: 7, 3, 7 sorts to 3, 7, 7 and ends as 3, 7.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

}  // namespace glossator
