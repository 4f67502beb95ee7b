/*
 * Turns an SQLite result code into a MemoryError, with a sentence for the user and a Reason the
 * program can act on.
 */
#include "memory/memory_error.h"

#include <sqlite3.h>

namespace glossator {

MemoryError MemoryErrorOf(int rc, const std::string& path, const std::string& detail)
{
    std::string text = "The translation memory ";
    text += path;
    // The low byte of an extended result code is its primary code, so the variants fall in with
    // their family: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY. Without the mask they would
    // reach the default case.
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        text += " is damaged or no database";
        text += " (";
        text += detail;
        text += "); move it aside to start a new one.";
        return MemoryError(MemoryError::Reason::Damaged, text);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        text += " is in use by another program; try again when it is done.";
        return MemoryError(MemoryError::Reason::Locked, text);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        text += " cannot be written: it or its folder is read-only.";
        return MemoryError(MemoryError::Reason::ReadOnly, text);
    case SQLITE_CANTOPEN:
        text += " cannot be opened (";
        text += detail;
        text += ").";
        return MemoryError(MemoryError::Reason::Other, text);
    default:
        text += ": ";
        text += detail;
        return MemoryError(MemoryError::Reason::Other, text);
    }
}

}  // namespace glossator
