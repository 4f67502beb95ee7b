#pragma once

#include <stdexcept>
#include <string>

namespace glossator {

// Errors raised by the platform services; the text is what the user is shown.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ListError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

class FileOpenError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

class FileCreateError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

class StreamWriteError : public PlatformError {
public:
    StreamWriteError() : PlatformError("Stream write error") {}
};

// A text that the target character set cannot hold.
class EncodingError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

}  // namespace glossator
