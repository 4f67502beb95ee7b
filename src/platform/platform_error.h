#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/translate_noop.h"
#include "platform/wording.h"

namespace glossator {

// Errors raised by the platform services; the text is what the user is
// shown. what() is in English; a wording lets the window say it in the
// user's language (patterns are marked in the context "Errors").
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& text)
        : std::runtime_error(text), wording_(std::make_shared<const Wording>(Wording{text, {}}))
    {
    }
    explicit PlatformError(Wording wording)
        : std::runtime_error(wording.English()), wording_(std::make_shared<const Wording>(std::move(wording)))
    {
    }
    // A text given as such is its own pattern, with nothing to fill.
    const Wording& Text() const noexcept { return *wording_; }

private:
    // Shared, so copying the error cannot throw.
    std::shared_ptr<const Wording> wording_;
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
    StreamWriteError() : PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Stream write error"), {}}) {}
};

// A text that the target character set cannot hold.
class EncodingError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

}  // namespace glossator
