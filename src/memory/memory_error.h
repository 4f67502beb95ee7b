#pragma once

#include <string>

#include "platform/platform_error.h"

namespace glossator {

// A translation memory that cannot be used; the text names the file and why.
class MemoryError : public PlatformError {
public:
    enum class Reason { Damaged, Locked, ReadOnly, Other };

    MemoryError(Reason reason, const std::string& text) : PlatformError(text), reason_(reason) {}

    Reason Why() const noexcept { return reason_; }

private:
    Reason reason_;
};

// The error for SQLite's result code rc met on the memory at path; detail is SQLite's own message.
MemoryError MemoryErrorOf(int rc, const std::string& path, const std::string& detail);

}  // namespace glossator
