#pragma once

#include <string>

namespace glossator {

// The values that the translation data shares with the window's controls:
// paths, the three header fields, "Check dup" and the unsaved-changes mark.
// Header fields are Unicode (UTF-8); paths are file-system bytes.
class TWindowValues {
public:
    virtual ~TWindowValues() = default;

    virtual std::string ReferencePath() const = 0;
    virtual void SetReferencePath(const std::string& path) = 0;
    virtual std::string CustomPath() const = 0;
    virtual void SetCustomPath(const std::string& path) = 0;

    // Language code and charset are held in lower case.
    virtual std::string LanguageCode() const = 0;
    virtual void SetLanguageCode(const std::string& code) = 0;
    virtual std::string LanguageName() const = 0;
    virtual void SetLanguageName(const std::string& name) = 0;
    virtual std::string Charset() const = 0;
    // Must report the change to TranslationState::CharsetChanged before it
    // returns when the text differs, as the window's change handler does.
    virtual void SetCharset(const std::string& charset) = 0;

    virtual bool CheckDup() const = 0;

    virtual bool SaveEnabled() const = 0;
    virtual void SetSaveEnabled(bool enabled) = 0;

    // Called once the longest reference key is known, to size the key columns.
    virtual void AdjustColumns() {}
};

}  // namespace glossator
