/*
 * Decides which of the paths on the command line is the reference and which the translation. Two
 * paths are taken in the order given; a single one sends the code to its folder to look for the
 * usual reference beside it.
 */
#include "ui/command_line_files.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace glossator::ui {

namespace {

namespace fs = std::filesystem;

// Folds only the letters A to Z; other bytes must be equal as they are.
bool SameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The usual reference of the file's kind in its folder, or empty.
std::string ReferenceBeside(const std::string& file)
{
    const fs::path path(file);
    const std::string extension = path.extension().string();
    const char* reference = SameLetters(extension, ".isl")   ? "Default.isl"
                            : SameLetters(extension, ".lng") ? "english.lng"
                                                             : nullptr;
    if (!reference)
        return {};
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    // The name as written first, then in any letter case, in a stable order.
    std::vector<std::string> names;
    // Errors go into the code instead of being thrown, so a folder that cannot be read just yields
    // no names.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (SameLetters(name, reference))
            names.push_back(std::move(name));
    }
    // For .isl files, DEFAULT.ISL, default.isl and Default.isl sort as Default.isl, DEFAULT.ISL,
    // default.isl.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return (a == reference) != (b == reference) ? a == reference : a < b;
    });
    for (const std::string& name : names) {
        // A bare file name gets a bare reference name, not one that starts with "./".
        const fs::path candidate = path.has_parent_path() ? folder / name : fs::path(name);
        if (!fs::is_regular_file(candidate, error))
            continue;
        // The reference given alone opens as the reference.
        if (fs::equivalent(candidate, path, error) || SameLetters(path.filename().string(), name))
            return {};
        return candidate.string();
    }
    return {};
}

}  // namespace

TCommandLineFiles FilesToOpen(const std::vector<std::string>& files)
{
    if (files.size() > 2)
        return {{}, {}, true};
    if (files.size() == 2)
        return {files[0], files[1], false};
    if (files.empty())
        return {};
    std::string reference = ReferenceBeside(files[0]);
    if (reference.empty())
        return {files[0], {}, false};
    return {std::move(reference), files[0], false};
}

}  // namespace glossator::ui
