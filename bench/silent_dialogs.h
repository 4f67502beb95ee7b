/*
 * Answers the editor window's dialogs in code, so that a benchmark never stops to wait for a user.
 * The questions return at once and show nothing: those that ask for a file, key, term or item give
 * an empty optional, and the confirmations give false. Warnings and errors are written to stderr,
 * apart from results printed on stdout. The class keeps no state, so the calls can come in any
 * order.
 */
#pragma once

#include <cstdio>
#include <optional>

#include "ui/dialogs.h"

namespace glossator::bench {

// The window's dialogs for a benchmark: nothing is unsaved there, so every
// question is answered No and nothing is chosen; warnings go to stderr.
class SilentDialogs : public ui::TDialogs {
public:
    std::optional<ui::TOpenAnswer> OpenFile(QWidget*, const ui::TOpenRequest&) override { return std::nullopt; }
    bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
    bool ConfirmRisk(QWidget*, const QString&) override { return false; }
    SaveAnswer AskSave(QWidget*, const QString&, const QString&) override { return SaveAnswer::No; }
    bool ConfirmSave(QWidget*, const QString&, const QString&) override { return false; }
    bool OfferReadOnly(QWidget*, const QString&) override { return false; }
    std::optional<ui::TOpenAnswer> ExchangeFile(QWidget*, const ui::TExchangeRequest&) override
    {
        return std::nullopt;
    }
    std::optional<QString> GoToKey(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<ui::TGlossaryTermFields> GlossaryTerm(QWidget*, const ui::TGlossaryTermFields&) override
    {
        return std::nullopt;
    }
    std::optional<QString> ChooseItem(QWidget*, const QString&, const QString&, const QStringList&, int) override
    {
        return std::nullopt;
    }
    std::optional<QString> MemoryFile(QWidget*, const QString&) override { return std::nullopt; }
    // qPrintable points into a temporary that lives until the end of this statement, so the
    // pointer must not be kept.
    void Warning(QWidget*, const QString& text) override { std::fprintf(stderr, "warning: %s\n", qPrintable(text)); }
    void Error(QWidget*, const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

}  // namespace glossator::bench
