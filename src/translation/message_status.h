#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "translation/msg_element.h"

namespace glossator {

// What each status is called where it shows: the filter item, the name the
// command-line tool prints and takes, and its colour (0xRRGGBB). Row 0 is
// the filter's "All", which is no status of a message.
struct StatusDescription {
    TMsgStatus status;
    std::string_view filterItem;
    std::string_view cliName;
    std::uint32_t rgb;
};

inline constexpr std::array<StatusDescription, 5> kStatusDescriptions = {{
    {msNone, "All", "all", 0x000000},
    {msNew, "New", "new", 0xFF0000},
    {msDone, "Done", "done", 0x0000FF},
    {msToDo, "To do", "todo", 0x000000},
    {msModified, "Modified", "modified", 0x800080},
}};

// The description of a status or filter item; none for a value beyond them.
inline const StatusDescription* DescribeStatus(int status) noexcept
{
    return status >= 0 && status < static_cast<int>(kStatusDescriptions.size())
               ? &kStatusDescriptions[static_cast<std::size_t>(status)]
               : nullptr;
}

// The status (or msNone for "all") that a command-line name stands for.
inline std::optional<TMsgStatus> StatusFromCliName(std::string_view name) noexcept
{
    for (const StatusDescription& d : kStatusDescriptions)
        if (d.cliName == name)
            return d.status;
    return std::nullopt;
}

// Filter items after the statuses: marks a message carries, not statuses.
inline constexpr int kWarningsFilter = 5;
inline constexpr int kSourceChangedFilter = 6;
inline constexpr int kFilterItemCount = 7;

struct MarkFilterDescription {
    int item;
    std::string_view filterItem;
    std::string_view cliName;
};

inline constexpr std::array<MarkFilterDescription, 2> kMarkFilters = {{
    {kWarningsFilter, "Warnings", "warnings"},
    {kSourceChangedFilter, "Source changed", "changed"},
}};

// The filter item (0 for "all") that a command-line name of --status stands for.
inline std::optional<int> FilterItemFromCliName(std::string_view name) noexcept
{
    if (const auto status = StatusFromCliName(name))
        return static_cast<int>(*status);
    for (const MarkFilterDescription& d : kMarkFilters)
        if (d.cliName == name)
            return d.item;
    return std::nullopt;
}

}  // namespace glossator
