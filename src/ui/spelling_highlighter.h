#pragma once

#include <QSyntaxHighlighter>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "spelling/speller.h"

namespace glossator::ui {

// A misspelt word of a memo's block: its place in the block's text (UTF-16)
// and the word as the dictionary reads it.
struct TMisspeltSpan {
    int start = 0;
    int length = 0;
    std::string word;
};

// The words of a text (UTF-16) a speller rejects, less those ignored, each
// with its place: the memo's red underline and its context menu use the same.
std::vector<TMisspeltSpan> MisspeltSpans(const Speller& speller, const QString& text, TFileKind kind,
                                         std::string_view reference, const std::set<std::string>& ignored);

// Underlines the words of the translation memo its dictionary rejects with
// a red wave, block by block as they are typed; without a speller nothing.
class TSpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // What a block is checked against: the row's reference text (its own
    // words are known) and the words ignored in the file.
    struct Context {
        TFileKind kind = fkNone;
        std::string reference;
        const std::set<std::string>* ignored = nullptr;
    };

    explicit TSpellingHighlighter(QTextDocument* document);

    void SetSpeller(std::shared_ptr<const Speller> speller);
    const Speller* UsedSpeller() const noexcept { return speller_.get(); }
    // Asked afresh for each block.
    std::function<Context()> ContextOfRow;

protected:
    void highlightBlock(const QString& text) override;

private:
    std::shared_ptr<const Speller> speller_;
};

}  // namespace glossator::ui
