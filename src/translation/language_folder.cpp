/*
 * Lists the translations beside a reference and keeps their summaries for as long as the file
 * stamps agree. Refresh must run first and again whenever the folder may have changed: it restamps
 * the files and drops the summaries that no longer hold. A reader then asks KeptSummary for a
 * listed file and, on null, makes a summary and hands it to Keep.
 */
#include "translation/language_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/platform_error.h"
#include "translation/reference_as_translation.h"

namespace glossator {

namespace {

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// ".isl" of "Default.isl", in lower case; empty for a name without one.
std::string ExtensionOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // A dot in first place begins a hidden name, not an extension: ".isl" has none, while
    // "a.b.ISL" gives ".isl".
    if (dot == std::string::npos || dot == 0)
        return {};
    return LowerAscii(name.substr(dot));
}

}  // namespace

bool IsFolder(const std::string& path) noexcept
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string PathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::vector<std::string> TranslationNamesBeside(const std::string& folder, const std::string& referencePath)
{
    // The pointer closes the directory on every way out, a throw from the loop included.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        throw FileOpenError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot open file %1"), {folder}});
    const std::string extension = ExtensionOf(referencePath);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        // A reference without an extension matches nothing, so the list is then empty.
        if (name == "." || name == ".." || extension.empty() || ExtensionOf(name) != extension)
            continue;
        if (IsReferenceFile(referencePath, PathInFolder(folder, name)))
            continue;
        names.push_back(name);
    }
    // readdir promises no order, so the names are sorted to make the list the same each time.
    std::sort(names.begin(), names.end());  // by bytes
    return names;
}

LanguageFolder::LanguageFolder(std::string folder, std::string referencePath)
    : folder_(std::move(folder)), referencePath_(std::move(referencePath))
{
}

void LanguageFolder::Refresh()
{
    // The new list is built aside: if the folder cannot be opened, the throw comes before any
    // member has changed.
    std::vector<LanguageFile> files;
    for (std::string& name : TranslationNamesBeside(folder_, referencePath_)) {
        std::string path = PathInFolder(folder_, name);
        const FileStamp stamp = StampOf(path);
        files.push_back({std::move(name), std::move(path), stamp});
    }
    files_ = std::move(files);
    // A changed reference changes every summary.
    const FileStamp reference = StampOf(referencePath_);
    if (reference != referenceStamp_)
        kept_.clear();
    referenceStamp_ = reference;
    // What is no longer there is no longer kept.
    std::erase_if(kept_, [this](const auto& kept) {
        return std::none_of(files_.begin(), files_.end(),
                            [&](const LanguageFile& file) { return file.name == kept.first; });
    });
}

const TranslationSummary* LanguageFolder::KeptSummary(const LanguageFile& file) const
{
    const auto at = kept_.find(file.name);
    // The stamp must be the one the summary was kept with. A file that was absent when stamped
    // gets null even if the stamps match.
    if (at == kept_.end() || at->second.stamp != file.stamp || !file.stamp.exists)
        return nullptr;
    // This points into kept_, so it must not be used after a Refresh that drops the entry.
    return &at->second.summary;
}

void LanguageFolder::Keep(const LanguageFile& file, TranslationSummary summary)
{
    // The reference's stamp is not stored with the entry; a changed reference is noticed only by
    // Refresh, which then clears them all.
    kept_[file.name] = Kept{file.stamp, std::move(summary)};
}

}  // namespace glossator
