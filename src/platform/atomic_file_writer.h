#pragma once

#include <string>
#include <string_view>

namespace glossator {

// Replaces the file at path with content, or leaves it as it was: the content
// goes to a temporary file in the same folder, which is flushed to disk and
// renamed over the target only when complete.
// Throws FileCreateError "Cannot create file PATH" when the target cannot be
// created or replaced (empty path, missing or read-only folder, read-only
// file, a directory) and StreamWriteError when writing or flushing fails.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Steps of WriteFileAtomically at which a test can make the system call fail.
enum class WriteStep { None, Create, Write, Sync, Rename };

// Test seam: the next WriteFileAtomically calls fail at this step until it is
// set back to None.
void InjectWriteFailure(WriteStep step) noexcept;

}  // namespace glossator
