/*
 * Shows one caption and one read-only field per helper language and copies a helper's text into
 * the memo. SetHelpers sets the list and asks the worker for each file it does not hold yet; the
 * answer comes back through TakeHelper. ShowPosition remembers the current message, and ShowHelper
 * redraws a row from Text, so a file that arrives late still shows the right message.
 */
#include "ui/helper_texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextCursor>
#include <algorithm>

#include "translation/translation_state.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

THelperTexts::THelperTexts(const TranslationState& state, TSummaryWorker& worker, TTranslationMemo& memo,
                           QWidget* parent)
    : QWidget(parent), state_(state), worker_(worker), memo_(memo)
{
    setObjectName(QStringLiteral("PNL_HelperTexts"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(2);
    grid_->setColumnStretch(1, 1);
    connect(&worker_, &TSummaryWorker::HelperRead, this, &THelperTexts::TakeHelper);
    // Key_1 + i gives Ctrl+Alt+1 for helper 0 up to Ctrl+Alt+3 for helper 2.
    for (int i = 0; i < kCopyKeys; ++i) {
        auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_1 + i)), this);
        connect(copy, &QShortcut::activated, this, [this, i] { CopyToMemo(i); });
    }
    hide();
}

void THelperTexts::SetHelpers(const std::vector<THelperLanguage>& helpers)
{
    // A helper is taken over only if path, stamp and worker generation all match. Texts read
    // before a restart of the worker are therefore read again even when the file is the same.
    std::vector<THelper> kept;
    for (const THelperLanguage& language : helpers) {
        THelper helper;
        const auto old = std::find_if(helpers_.begin(), helpers_.end(), [&](const THelper& h) {
            return h.file.path == language.file.path && h.file.stamp == language.file.stamp &&
                   h.generation == worker_.Generation();
        });
        if (old != helpers_.end()) {
            helper = std::move(*old);
            // The widgets now belong to the kept entry; without these nulls the loop below would
            // delete them while still in use.
            old->caption = nullptr;
            old->field = nullptr;
            // The file's own name for its language stands once it is read.
            if (!helper.texts)
                helper.name = language.name;
        } else {
            helper.file = language.file;
            helper.generation = worker_.Generation();
            helper.name = language.name;
            worker_.ReadHelper(language.file);
        }
        kept.push_back(std::move(helper));
    }
    for (THelper& gone : helpers_) {
        delete gone.caption;
        delete gone.field;
    }
    helpers_ = std::move(kept);
    const QFont font = memo_.font();
    for (int i = 0; i < Count(); ++i) {
        THelper& helper = helpers_[static_cast<std::size_t>(i)];
        if (!helper.caption) {
            helper.caption = new QLabel(this);
            helper.field = new QLineEdit(this);
            helper.field->setReadOnly(true);
            // Tab passes these fields by, but a click still lets the user select text.
            helper.field->setFocusPolicy(Qt::ClickFocus);
            QFont plain = font;
            plain.setBold(false);
            helper.field->setFont(plain);
            QPalette face = helper.field->palette();
            face.setColor(QPalette::Base, face.color(QPalette::Button));
            helper.field->setPalette(face);
        }
        // A widget taken over is added again as well, which moves it to its new row when the order
        // changed.
        grid_->addWidget(helper.caption, i, 0);
        grid_->addWidget(helper.field, i, 1);
        ShowHelper(helper, i);
    }
    setVisible(!helpers_.empty());
}

void THelperTexts::ShowPosition(int position)
{
    position_ = position;
    for (int i = 0; i < Count(); ++i)
        ShowHelper(helpers_[static_cast<std::size_t>(i)], i);
}

// Goes from the position to the reference entry, and from its shown key to the helper's map. No
// value means no such helper, no current message, texts not read yet, or a key the helper lacks.
std::optional<QString> THelperTexts::Text(int index) const
{
    if (index < 0 || index >= Count() || position_ < 0)
        return std::nullopt;
    const THelper& helper = helpers_[static_cast<std::size_t>(index)];
    const auto& reference = state_.LST_MsgOriginale().Entries();
    if (!helper.texts || static_cast<std::size_t>(position_) >= reference.size())
        return std::nullopt;
    const auto at = helper.texts->find(state_.ShownKey(reference[static_cast<std::size_t>(position_)]));
    if (at == helper.texts->end())
        return std::nullopt;
    return QString::fromStdString(at->second);
}

void THelperTexts::ShowHelper(THelper& helper, int index)
{
    helper.caption->setText(index < kCopyKeys ? tr("%1 (Ctrl+Alt+%2)").arg(helper.name).arg(index + 1)
                                              : helper.name);
    // A field shows one line: of a text of megabytes, its start (Ctrl+Alt+N copies it whole).
    constexpr qsizetype kShownInField = 4096;
    QString text = Text(index).value_or(QString());
    if (text.size() > kShownInField) {
        // The cut must not split a surrogate pair: if unit 4095 is a high surrogate, 4095 units
        // stay, otherwise 4096.
        text.truncate(text.at(kShownInField - 1).isHighSurrogate() ? kShownInField - 1 : kShownInField);
        text += QChar(0x2026);
    }
    helper.field->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text to its tail.
    helper.field->setCursorPosition(0);
    // The placeholder shows only while the field is empty. The error is tested first, since a
    // failed helper may have no texts either and would seem to be still reading.
    if (!helper.error.isEmpty())
        helper.field->setPlaceholderText(tr("cannot be read"));
    else if (!helper.texts)
        helper.field->setPlaceholderText(tr("reading\u2026"));
    else
        helper.field->setPlaceholderText(position_ < 0 ? QString() : tr("not translated"));
    helper.field->setToolTip(helper.error.isEmpty() ? helper.name : helper.error);
}

void THelperTexts::TakeHelper(const THelperResult& result)
{
    for (int i = 0; i < Count(); ++i) {
        THelper& helper = helpers_[static_cast<std::size_t>(i)];
        // An answer for a file since dropped or changed matches no entry and is ignored.
        if (helper.file.path != result.file.path || helper.file.stamp != result.file.stamp)
            continue;
        helper.texts = result.texts;
        helper.error = result.error;
        if (!result.languageName.empty())
            helper.name = QString::fromStdString(result.languageName);
        ShowHelper(helper, i);
    }
}

void THelperTexts::CopyToMemo(int index)
{
    const std::optional<QString> text = Text(index);
    if (!text || !memo_.isEnabled() || memo_.isReadOnly())
        return;
    // As typed: it replaces the selection, and the memo stores it on Enter or when the row is left.
    QTextCursor cursor = memo_.textCursor();
    cursor.insertText(*text);
    // textCursor() returned a copy, so the memo's own caret moves only when the cursor is set
    // back.
    memo_.setTextCursor(cursor);
    memo_.setFocus(Qt::ShortcutFocusReason);
}

}  // namespace glossator::ui
