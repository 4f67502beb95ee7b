/*
 * Marks the glossary's terms in the original text and lets the user add, change and remove them. A
 * change of the memo's text calls Refresh, which loads the glossary when the target language has
 * changed; reading and matcher building run as a job of the memory service, and the answer comes
 * back to the window's thread. There the new matcher goes to the translation state as a check and
 * to the memo as underlines with tool tips. Store and Remove write through the same service and
 * then load again. Tickets tell the latest load from those overtaken, and pending_ counts the jobs
 * not yet answered.
 */
#include "ui/window_glossary.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QToolTip>

#include "glossary/glossary_check.h"
#include "language/icu_text.h"
#include "memory/memory_feed.h"
#include "memory/translation_memory.h"
#include "ui/Glossator_Main.h"
#include "ui/dialogs.h"
#include "ui/glossary_editor.h"
#include "ui/memory_service.h"
#include "ui/suggestions_panel.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

namespace {

// Takes the length from the view, which need not end in a null byte.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TipOf(const GlossaryTerm& term)
{
    // Both texts go into one arg() call: a "%2" inside a term is then left as it is, not taken for
    // a place to fill.
    QString tip = term.doNotTranslate
                      ? TWindowGlossary::tr("%1: not to be translated").arg(FromUtf8(term.term))
                      : TWindowGlossary::tr("%1 \u2192 %2").arg(FromUtf8(term.term), JoinedTranslations(term.translations));
    if (!term.note.empty())
        tip += QLatin1Char('\n') + FromUtf8(term.note);
    return tip;
}

// The words as a term: on one line, without the display's isolate marks and access keys.
QString TermOfSelection(QString text)
{
    // Qt gives a selection's line ends as these separators, not as "\n".
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    for (const char16_t mark : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
        text.remove(QChar(mark));
    QString term;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&File" becomes "File" and "Save && Close" becomes "Save & Close": a single mark is
        // dropped, of a double one the second is kept and stepped over. A "&" at the very end has
        // nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            if (text[i + 1] == QLatin1Char('&'))
                term += text[++i];
            continue;
        }
        term += text[i];
    }
    return term.simplified();
}

}  // namespace

// Joins with the separator that SplitTranslations cuts at, so a list shown in a field can be read
// back.
QString JoinedTranslations(const std::vector<std::string>& translations)
{
    QStringList texts;
    for (const std::string& translation : translations)
        texts << FromUtf8(translation);
    return texts.join(QStringLiteral("; "));
}

// Blank parts are dropped: "Datei; ;Akte " gives "Datei" and "Akte". A semicolon always separates,
// so it cannot be part of a translation.
std::vector<std::string> SplitTranslations(const QString& text)
{
    std::vector<std::string> translations;
    for (const QString& part : text.split(QLatin1Char(';')))
        if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
            translations.push_back(trimmed.toStdString());
    return translations;
}

TWindowGlossary::TWindowGlossary(TFRM_Glossator& window, TDialogs& dialogs)
    : QObject(&window), window_(window), dialogs_(dialogs)
{
    TTranslationMemo* memo = window.MEM_Originale;
    connect(memo, &QPlainTextEdit::textChanged, this, &TWindowGlossary::Refresh);
    // Tool tip events of a scrolling editor reach its viewport, not the editor itself.
    memo->viewport()->installEventFilter(this);
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const std::unique_ptr<QMenu> menu = MemoMenu(position);
        menu->exec(window_.MEM_Originale->viewport()->mapToGlobal(position));
    });
    connect(window.PNL_Suggestions->BTN_Glossary, &QPushButton::clicked, this, &TWindowGlossary::ShowEditor);
}

TWindowGlossary::~TWindowGlossary() = default;

void TWindowGlossary::Refresh()
{
    // Compared on each change of the text, so the glossary is read again only for another
    // language.
    const std::string language = TargetLanguageOf(window_.State());
    if (language != language_) {
        language_ = language;
        Load();
    } else if (matcher_ && !matcher_->Empty()) {
        // Another file of the same language: the messages not checked yet.
        window_.State().CheckGlossaryEverywhere();
    }
    // Uses the matcher at hand; when a load is under way, its answer underlines again.
    UnderlineTerms();
}

void TWindowGlossary::Load()
{
    // Raised even when no language is set, else an answer still on its way could refill the
    // glossary just cleared. Of two loads with tickets 1 and 2, the answer to 1 finds 2 here and
    // is dropped.
    const unsigned ticket = ++loadTicket_;
    if (language_.empty()) {
        entries_.clear();
        matcher_.reset();
        ApplyCheck();
        UnderlineTerms();
        emit Loaded();
        return;
    }
    ++pending_;
    TMemoryService& service = window_.Memory();
    // The language is captured as a copy: language_ belongs to the window's thread and may change
    // while the job runs.
    service.Post([this, &service, ticket, language = language_](TranslationMemory& memory) {
        std::vector<StoredTerm> entries = GlossaryStore(memory).Entries(language);
        std::vector<GlossaryTerm> terms;
        terms.reserve(entries.size());
        for (const StoredTerm& entry : entries)
            terms.push_back(entry.term);
        // Made here too: folding thousands of terms is no work for the window's thread.
        auto matcher = std::make_shared<const GlossaryMatcher>(std::move(terms));
        service.Answer([this, ticket, entries = std::move(entries), matcher]() mutable {
            // Counted down before the ticket is looked at, since an overtaken load is finished as
            // well.
            --pending_;
            if (ticket != loadTicket_)
                return;
            entries_ = std::move(entries);
            matcher_ = std::move(matcher);
            ApplyCheck();
            UnderlineTerms();
            emit Loaded();
        });
    });
}

// Without terms the state gets no check at all. Otherwise the new check must be set before the
// messages are gone through, or they would be judged by the old one.
void TWindowGlossary::ApplyCheck()
{
    TranslationState& state = window_.State();
    if (!matcher_ || matcher_->Empty()) {
        state.SetGlossaryCheck(nullptr);
        return;
    }
    state.SetGlossaryCheck(std::make_shared<const GlossaryCheck>(matcher_));
    state.CheckGlossaryEverywhere();
}

void TWindowGlossary::UnderlineTerms()
{
    TTranslationMemo* memo = window_.MEM_Originale;
    underlines_.clear();
    QList<QTextEdit::ExtraSelection> selections;
    if (matcher_ && !matcher_->Empty()) {
        // Taken from the document, display marks included, because the underlines need document
        // positions. The separators are replaced one for one, so the places stay the same.
        const QByteArray bytes = memo->document()->toPlainText().toUtf8();
        const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::DashUnderline);
        format.setUnderlineColor(QColor(0x20, 0x60, 0xC0));
        for (const TermSpan& span : matcher_->TermsIn(text)) {
            Underline underline;
            // Spans count UTF-8 bytes, the cursor UTF-16 units, so the text before the term is
            // converted and measured. In "Größe Datei" the term "Datei" begins at byte 8 but at
            // position 6.
            underline.start = static_cast<int>(FromUtf8(text.substr(0, span.begin)).size());
            underline.length = static_cast<int>(FromUtf8(text.substr(span.begin, span.end - span.begin)).size());
            underline.tip = TipOf(matcher_->Terms()[span.term]);
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(memo->document());
            selection.cursor.setPosition(underline.start);
            selection.cursor.setPosition(underline.start + underline.length, QTextCursor::KeepAnchor);
            selection.format = format;
            selections << selection;
            underlines_.push_back(std::move(underline));
        }
    }
    // Extra selections leave the document as it is: no textChanged follows that would call Refresh
    // again. An empty list takes the old underlines away.
    memo->setExtraSelections(selections);
}

QString TWindowGlossary::ToolTipAt(int position) const
{
    // The end is not included: a term at 6 of length 5 answers for 6 to 10. Where terms overlap,
    // the first one found gives the tip.
    for (const Underline& underline : underlines_)
        if (position >= underline.start && position < underline.start + underline.length)
            return underline.tip;
    return {};
}

bool TWindowGlossary::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched == window_.MEM_Originale->viewport()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QTextCursor at = window_.MEM_Originale->cursorForPosition(help->pos());
        // The cursor stands between characters: the one under the mouse is either side.
        QString tip = ToolTipAt(at.position());
        if (tip.isEmpty() && at.position() > 0)
            tip = ToolTipAt(at.position() - 1);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, window_.MEM_Originale->viewport());
        // Handled here whether or not there was a tip, so the memo shows none of its own.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

std::unique_ptr<QMenu> TWindowGlossary::MemoMenu(const QPoint& position)
{
    TTranslationMemo* memo = window_.MEM_Originale;
    // Qt leaves the standard menu to its caller to delete, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(memo->createStandardContextMenu(position));
    menu->addSeparator();
    QAction* add = menu->addAction(tr("Add to glossary..."), this, &TWindowGlossary::AddSelectedWords);
    // The same conditions AddSelectedWords tests again. A selection of nothing but blanks or marks
    // gives an empty term and does not count.
    add->setEnabled(!language_.empty() && !TermOfSelection(memo->textCursor().selectedText()).isEmpty());
    menu->addAction(tr("Glossary..."), this, &TWindowGlossary::ShowEditor);
    return menu;
}

void TWindowGlossary::AddSelectedWords()
{
    const QString words = TermOfSelection(window_.MEM_Originale->textCursor().selectedText());
    if (words.isEmpty() || language_.empty())
        return;
    TGlossaryTermFields shown{words, {}, {}, false};
    // A term decided already shows its decision, to be changed.
    const std::string folded = FoldedCase(words.toStdString());
    // Stays empty for a new term. For one already there it holds the stored spelling, which tells
    // Replace the entry meant even when the user changes the term in the dialog.
    std::string formerly;
    for (const StoredTerm& entry : entries_)
        if (entry.language == language_ && FoldedCase(entry.term.term) == folded) {
            // Compared with case folded, so selecting "file" opens the entry "File" in its stored
            // spelling.
            shown = {FromUtf8(entry.term.term), JoinedTranslations(entry.term.translations), FromUtf8(entry.term.note),
                     entry.term.doNotTranslate};
            formerly = entry.term.term;
            break;
        }
    const std::optional<TGlossaryTermFields> answer = dialogs_.GlossaryTerm(&window_, shown);
    if (!answer || answer->term.trimmed().isEmpty())
        return;
    GlossaryTerm term{answer->term.trimmed().toStdString(), SplitTranslations(answer->translations),
                      answer->note.trimmed().toStdString(), answer->doNotTranslate};
    // A term to be kept has itself as its one translation, whatever was typed in that field.
    if (term.doNotTranslate)
        term.translations = {term.term};
    Store(language_, formerly, std::move(term));
}

void TWindowGlossary::ShowEditor()
{
    // Made on first use and kept; the window is its parent and deletes it.
    if (!editor_)
        editor_ = new TGlossaryEditor(*this, dialogs_, &window_);
    // Filled on each opening, then brought to the front, as it may already be open behind another
    // window.
    editor_->Fill();
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void TWindowGlossary::Store(const std::string& language, const std::string& formerly, GlossaryTerm term)
{
    ++pending_;
    TMemoryService& service = window_.Memory();
    // The job runs after this call has returned, so it holds copies of the texts.
    service.Post([this, &service, language, formerly, term = std::move(term)](TranslationMemory& memory) {
        GlossaryStore(memory).Replace(language, formerly, term);
        service.Answer([this] {
            --pending_;
            // Asked for only once the write is done, so the load reads the glossary with the new
            // term in it.
            Load();
        });
    });
}

void TWindowGlossary::Remove(const std::string& language, const std::string& term)
{
    ++pending_;
    TMemoryService& service = window_.Memory();
    // Both strings are copied into the job, so the caller's need not outlive the call, not even
    // when a reload replaces entries_.
    service.Post([this, &service, language, term](TranslationMemory& memory) {
        GlossaryStore(memory).Remove(language, term);
        service.Answer([this] {
            --pending_;
            Load();
        });
    });
}

}  // namespace glossator::ui
