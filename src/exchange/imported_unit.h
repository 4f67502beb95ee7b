#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace glossator {

// One message read back from a platform's file.
struct ImportedUnit {
    std::string key;                    // as ExchangeKey wrote it
    std::string source;                 // the platform's source text
    std::optional<std::string> target;  // none when the file gives no translation
    bool fuzzy = false;                 // PO: flagged fuzzy
};

// A file that cannot be read as what it claims to be; the text says why and where.
class ExchangeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace glossator
