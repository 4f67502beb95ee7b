#pragma once

#include <string>

namespace glossator {

// Whether the file chosen for the translation is the reference itself: the
// same file (device and inode, whatever the path says, links and hard links
// included), or, where either is not there, the same path. Saving such a
// translation would overwrite the reference.
bool IsReferenceFile(const std::string& referencePath, const std::string& customPath);

// Throws PlatformError "PATH is the reference file: ..." (PATH the custom
// path) when IsReferenceFile, before anything is read.
void RefuseReferenceAsTranslation(const std::string& referencePath, const std::string& customPath);

}  // namespace glossator
