#include "memory_limit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform_error.h"

namespace glossator {

namespace {

// cgroup v1 writes "no limit" as the largest page-aligned long.
constexpr std::uint64_t kNoLimit = std::uint64_t{1} << 60;

std::optional<std::uint64_t> ParseNumber(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// The number a cgroup file holds; none when missing or "max".
std::optional<std::uint64_t> ReadNumber(const std::string& path)
{
    std::ifstream in(path);
    std::string text;
    in >> text;
    return ParseNumber(text);
}

// A "name value" line of a file like memory.stat.
std::optional<std::uint64_t> ReadField(const std::string& path, std::string_view name)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ' ')
            return ParseNumber(std::string_view(line).substr(name.size() + 1));
    }
    return std::nullopt;
}

std::optional<std::uint64_t> MemAvailable(const std::string& root)
{
    std::ifstream meminfo(root + "/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) == 0) {
            std::istringstream fields(line.substr(13));
            std::uint64_t kib = 0;
            if (fields >> kib)
                return kib * 1024;
        }
    }
    return std::nullopt;
}

// mountinfo writes blanks and backslashes in paths as \ooo.
std::string Unescape(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

struct CgroupMount {
    std::string root;   // the folder of the hierarchy mounted
    std::string point;  // where
};

struct CgroupMounts {
    std::optional<CgroupMount> v2;
    std::optional<CgroupMount> v1Memory;
};

bool ListHas(std::string_view list, std::string_view item)
{
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (list.substr(0, comma) == item)
            return true;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

CgroupMounts FindCgroupMounts(const std::string& root)
{
    CgroupMounts mounts;
    std::ifstream in(root + "/proc/self/mountinfo");
    std::string line;
    while (std::getline(in, line)) {
        // ID PARENT MAJ:MIN ROOT POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER-OPTIONS
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;)
            f.push_back(field);
        const auto dash = std::find(f.begin(), f.end(), "-");
        if (f.size() < 5 || dash == f.end() || f.end() - dash < 4)
            continue;
        const std::string& type = dash[1];
        const CgroupMount mount{Unescape(f[3]), Unescape(f[4])};
        if (type == "cgroup2" && !mounts.v2)
            mounts.v2 = mount;
        else if (type == "cgroup" && ListHas(dash[3], "memory") && !mounts.v1Memory)
            mounts.v1Memory = mount;
    }
    return mounts;
}

struct ProcessCgroups {
    std::optional<std::string> v2;
    std::optional<std::string> v1Memory;
};

ProcessCgroups FindProcessCgroups(const std::string& root)
{
    ProcessCgroups groups;
    std::ifstream in(root + "/proc/self/cgroup");
    std::string line;
    while (std::getline(in, line)) {
        // HIERARCHY:CONTROLLERS:PATH; v2 is hierarchy 0 with no controllers.
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string_view controllers = std::string_view(line).substr(first + 1, second - first - 1);
        std::string path = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty())
            groups.v2 = std::move(path);
        else if (ListHas(controllers, "memory"))
            groups.v1Memory = std::move(path);
    }
    return groups;
}

struct CgroupFiles {
    const char* limit;
    const char* usage;
    const char* reclaimable;  // field of memory.stat
};

// The least memory left under the limits of the group and its ancestors,
// as far up as the mount shows them; none when no limit is set.
std::optional<std::uint64_t> CgroupMemoryLeft(const std::string& root, const CgroupMount& mount,
                                              const std::string& group, const CgroupFiles& files)
{
    // The group's path relative to the mounted folder: a container may see
    // only its own part of the hierarchy.
    std::string relative;
    if (mount.root != "/") {
        if (group.compare(0, mount.root.size(), mount.root) != 0 ||
            (group.size() > mount.root.size() && group[mount.root.size()] != '/'))
            return std::nullopt;
        relative = group.substr(mount.root.size());
    } else {
        relative = group;
    }
    while (!relative.empty() && relative.back() == '/')
        relative.pop_back();

    std::optional<std::uint64_t> least;
    for (;;) {
        const std::string folder = root + mount.point + relative + "/";
        const std::optional<std::uint64_t> limit = ReadNumber(folder + files.limit);
        if (limit && *limit < kNoLimit) {
            // Page cache the kernel can drop counts as usage but is free to take.
            const std::uint64_t usage = ReadNumber(folder + files.usage).value_or(0);
            const std::uint64_t reclaimable = ReadField(folder + "memory.stat", files.reclaimable).value_or(0);
            const std::uint64_t held = usage > reclaimable ? usage - reclaimable : 0;
            const std::uint64_t left = *limit > held ? *limit - held : 0;
            least = std::min(least.value_or(left), left);
        }
        if (relative.empty())
            break;
        relative.erase(relative.rfind('/'));
    }
    return least;
}

}  // namespace

std::size_t AvailableMemory()
{
    return AvailableMemory("");
}

std::size_t AvailableMemory(const std::string& root)
{
    std::optional<std::uint64_t> available = MemAvailable(root);
    const auto lower = [&](std::optional<std::uint64_t> left) {
        if (left)
            available = std::min(available.value_or(*left), *left);
    };
    const CgroupMounts mounts = FindCgroupMounts(root);
    const ProcessCgroups groups = FindProcessCgroups(root);
    if (mounts.v2 && groups.v2)
        lower(CgroupMemoryLeft(root, *mounts.v2, *groups.v2, {"memory.max", "memory.current", "inactive_file"}));
    if (mounts.v1Memory && groups.v1Memory)
        lower(CgroupMemoryLeft(root, *mounts.v1Memory, *groups.v1Memory,
                               {"memory.limit_in_bytes", "memory.usage_in_bytes", "total_inactive_file"}));
    if (!available)
        return 0;
    // 0 would read as unknown: a group at its limit has next to nothing left.
    return static_cast<std::size_t>(std::max<std::uint64_t>(*available, 1));
}

void CheckFitsInMemory(const std::string& path, std::size_t fileSize)
{
    CheckFitsInMemory(path, fileSize, AvailableMemory());
}

void CheckFitsInMemory(const std::string& path, std::size_t fileSize, std::size_t available)
{
    if (available == 0 || fileSize <= available / kWorkingSetFactor)
        return;
    // Rounded up, so the need never reads as small as what is available.
    const auto megabytes = [](std::size_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20); };
    throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "File %1 is too large to open: it takes about %2 MB "
                                                                   "of memory and only %3 MB are available"),
                                {path, megabytes(fileSize * kWorkingSetFactor), std::to_string(available >> 20)}});
}

}  // namespace glossator
