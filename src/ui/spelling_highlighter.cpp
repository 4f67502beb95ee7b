/*
 * Finds the words a speller rejects and underlines them in the memo, one text block at a time.
 * MisspeltSpans does the search and the change from byte to UTF-16 positions; highlightBlock
 * supplies the current row's context and draws the spans.
 */
#include "ui/spelling_highlighter.h"

#include <QTextCharFormat>

namespace glossator::ui {

namespace {

// Stands in when a context has no ignored set, as MisspeltSpans takes a reference.
const std::set<std::string> kNoWords;

}  // namespace

std::vector<TMisspeltSpan> MisspeltSpans(const Speller& speller, const QString& text, TFileKind kind,
                                         std::string_view reference, const std::set<std::string>& ignored)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::vector<TMisspeltSpan> spans;
    for (CheckableWord& word : speller.Misspelt(bytes, kind, reference)) {
        if (ignored.contains(word.word))
            continue;
        // Byte spans of the UTF-8 text, counted again in UTF-16.
        const auto units = [&](std::size_t byte) {
            // Decodes the bytes before the place and counts the units: in "perché xyz" the last
            // word begins at byte 8 but at unit 7, because é takes two bytes.
            return static_cast<int>(QString::fromUtf8(utf8.constData(), static_cast<qsizetype>(byte)).size());
        };
        const int start = units(word.begin);
        spans.push_back({start, units(word.end) - start, std::move(word.word)});
    }
    return spans;
}

TSpellingHighlighter::TSpellingHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void TSpellingHighlighter::SetSpeller(std::shared_ptr<const Speller> speller)
{
    speller_ = std::move(speller);
    // Blocks already drawn keep their old underlines until highlighted again, also when the
    // speller is taken away.
    rehighlight();
}

void TSpellingHighlighter::highlightBlock(const QString& text)
{
    if (!speller_ || text.isEmpty())
        return;
    // Calling an empty std::function would throw; the default context has fkNone and so underlines
    // nothing.
    const Context context = ContextOfRow ? ContextOfRow() : Context{};
    if (context.kind == fkNone)
        return;
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);
    for (const TMisspeltSpan& span :
         MisspeltSpans(*speller_, text, context.kind, context.reference, context.ignored ? *context.ignored : kNoWords))
        setFormat(span.start, span.length, misspelt);
}

}  // namespace glossator::ui
