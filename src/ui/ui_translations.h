#pragma once

#include <QLocale>
#include <QTranslator>

namespace glossator::ui {

// The window's texts and Qt's own dialogs in the language of a locale,
// installed into the application while this object lives. English is the
// source language: for it, or a language without a translation, nothing is
// installed and the texts stay as written.
class TUiTranslations {
public:
    explicit TUiTranslations(const QLocale& locale);
    ~TUiTranslations();
    TUiTranslations(const TUiTranslations&) = delete;
    TUiTranslations& operator=(const TUiTranslations&) = delete;

    // True when the program's own texts are translated.
    bool ProgramTranslated() const { return programInstalled_; }
    // True when Qt's standard dialogs and buttons are translated.
    bool QtTranslated() const { return qtInstalled_; }

private:
    QTranslator program_;
    QTranslator qt_;
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
};

}  // namespace glossator::ui
