#pragma once

#include <string>
#include <string_view>

#include "file_stamp.h"

namespace glossator {

// Replaces the file at a path, or leaves it as it was: what is written goes to
// a temporary file in the same folder, which Commit flushes to disk and renames
// over the target. Destroyed without Commit, it removes the temporary file.
// A symbolic link stays and what it leads to is written, created if need be.
// The new file keeps the old one's permissions and group, and its owner where
// the process may give it (root). The temporary is ".NAME.XXXXXX", locked
// (flock) by its writer until the rename; the stale temporaries of the target
// are removed before a new one is made.
// Throws FileCreateError "Cannot create file PATH" when the target cannot be
// created or replaced (empty path, missing or read-only folder, read-only
// file, a directory, a link loop, a folder without search permission), with
// ": cannot keep the file's group" (or permissions) added when the saver may
// not give them to the new file, and why and what to do when the folder
// cannot be written; StreamWriteError when writing or flushing fails.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();
    // The file as Commit left it in place, to tell later whether another
    // program changed it; no file before a Commit.
    const FileStamp& Written() const noexcept { return written_; }

private:
    bool CreateTemporary();
    void Flush();
    void Discard() noexcept;

    std::string path_;
    std::string target_;
    std::string temporaryPath_;
    std::string buffer_;
    int fd_ = -1;
    int lockFd_ = -1;  // holds the temporary's lock from the close to the rename
    FileStamp written_;
};

void WriteFileAtomically(const std::string& path, std::string_view content);

// Removes the temporaries of saves of path (after its links) whose writer is
// gone: killed before its rename. Those of a live save stay, and so does any
// file of another name.
void RemoveStaleTemporaries(const std::string& path) noexcept;

// Steps of WriteFileAtomically at which a test can make the system call fail.
enum class WriteStep { None, Create, Write, Sync, Rename };

// Test seam: the next WriteFileAtomically calls fail at this step until it is
// set back to None.
void InjectWriteFailure(WriteStep step) noexcept;

}  // namespace glossator
