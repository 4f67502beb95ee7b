/*
 * Keeps the window values in plain members, so that code written against TWindowValues runs
 * without a window. Setters store what they are given, except that the language code and the
 * charset are lower-cased; a changed charset is also passed to the handler.
 */
#pragma once

#include <functional>
#include <string>

#include "translation/window_values.h"

namespace glossator {

// The window values held in memory, for the command-line tool and tests.
class MemoryWindowValues : public TWindowValues {
public:
    std::string ReferencePath() const override { return referencePath_; }
    void SetReferencePath(const std::string& path) override { referencePath_ = path; }
    std::string CustomPath() const override { return customPath_; }
    void SetCustomPath(const std::string& path) override { customPath_ = path; }

    std::string LanguageCode() const override { return languageCode_; }
    void SetLanguageCode(const std::string& code) override;
    std::string LanguageName() const override { return languageName_; }
    void SetLanguageName(const std::string& name) override { languageName_ = name; }
    std::string Charset() const override { return charset_; }
    void SetCharset(const std::string& charset) override;

    bool CheckDup() const override { return checkDup_; }
    void SetCheckDup(bool on) { checkDup_ = on; }

    bool SaveEnabled() const override { return saveEnabled_; }
    void SetSaveEnabled(bool enabled) override { saveEnabled_ = enabled; }

    // Runs after every change of the charset's text (TranslationState::CharsetChanged).
    void OnCharsetChange(std::function<void(const std::string&)> handler) { charsetChange_ = std::move(handler); }

private:
    std::string referencePath_;
    std::string customPath_;
    std::string languageCode_;
    std::string languageName_;
    // Stored before the handler runs, so a handler that calls Charset() gets the new text.
    std::string charset_;
    bool checkDup_ = false;
    bool saveEnabled_ = false;
    // Empty until OnCharsetChange sets it; a later call replaces the handler. SetCharset tests it
    // first, since calling an empty std::function throws.
    std::function<void(const std::string&)> charsetChange_;
};

}  // namespace glossator
