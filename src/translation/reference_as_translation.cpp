/*
 * Compares two paths by file identity when both files exist and by normalized path otherwise, and
 * turns a match into an exception whose message carries the custom path.
 */
#include "translation/reference_as_translation.h"

#include <filesystem>
#include <system_error>

#include "platform/file_stamp.h"
#include "platform/platform_error.h"

namespace glossator {

namespace {

std::filesystem::path Normal(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // A path that cannot be made absolute is normalized as given, so a failure here raises no
    // filesystem error. The normalizing works on the text alone: "/a/../b.txt" becomes "/b.txt"
    // and links stay unresolved.
    return (error ? std::filesystem::path(path) : absolute).lexically_normal();
}

}  // namespace

bool IsReferenceFile(const std::string& referencePath, const std::string& customPath)
{
    // An empty path names no file and matches nothing, not even another empty one.
    if (referencePath.empty() || customPath.empty())
        return false;
    const FileStamp reference = StampOf(referencePath);
    const FileStamp custom = StampOf(customPath);
    if (reference.exists && custom.exists)
        return reference.SameFileAs(custom);
    return Normal(referencePath) == Normal(customPath);
}

void RefuseReferenceAsTranslation(const std::string& referencePath, const std::string& customPath)
{
    if (IsReferenceFile(referencePath, customPath))
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors",
                                                             "%1 is the reference file: a translation saved there "
                                                             "would overwrite the reference. Choose another file "
                                                             "for the translation."),
                                    {customPath}});
}

}  // namespace glossator
