/*
 * Loads the reference file, picks the encoding a save writes, takes header values out of a
 * translation's lines and tells listeners what changed. Loading first closes both message tables,
 * which also restarts the history, then parses the lines and empties the header fields. Header
 * values, whether read from lines or set directly, pass through SetHeaderField, so listeners hear
 * of them in one way. Changes to the unsaved state go through ReportUnsaved, which compares with
 * the last reported value.
 */
#include "translation/translation_state.h"

#include <algorithm>

#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"

namespace glossator {

TranslationState::TranslationState() = default;

TranslationState::~TranslationState() = default;

void TranslationState::AddListener(TranslationListener* listener)
{
    // Null and an already registered listener are ignored, so a listener added twice is still
    // called once per notification.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void TranslationState::RemoveListener(TranslationListener* listener) noexcept
{
    std::erase(listeners_, listener);
}

void TranslationState::FreeMessages(TMsgList& table) noexcept
{
    table.Clear();
}

void TranslationState::TrimKeys()
{
    reference_.Sort();
    custom_.Messages().SetSorted(true);
}

void TranslationState::PadKeys()
{
    TrimKeys();
}

void TranslationState::CloseMessages()
{
    reference_.Close();
    custom_.Close();
    review_.Clear();
    spelling_.Forget();
    consistency_.Clear();
    StartHistory();
    Notify([&](TranslationListener& listener) { listener.KeysChanged(); });
}

void TranslationState::LoadReference(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind)
{
    fileKind_ = fileKind;
    identifierKind_ = identifierKind;
    // The tables are closed before the file is read, so when ReadLines throws, views already show
    // empty tables and totalCount_ still holds the previous count.
    CloseMessages();
    LoadReference(ReadLines(path), fileKind, identifierKind);
}

void TranslationState::LoadReference(TextLines lines, TFileKind fileKind, TIdentifierKind identifierKind)
{
    fileKind_ = fileKind;
    identifierKind_ = identifierKind;
    CloseMessages();
    reference_.Parse(std::move(lines), fileKind_);
    totalCount_ = reference_.Messages().Count();
    Notify([&](TranslationListener& listener) { listener.KeysChanged(); });
    // A new reference starts with empty header fields, until a translation fills them.
    for (int field = 0; field < kHeaderFieldCount; ++field)
        SetHeaderField(static_cast<THeaderField>(field), {});
}

TextEncoding TranslationState::WrittenEncoding() const noexcept
{
    // A translation in UTF-16 stays so, whatever the reference's mark.
    const FileEncoding& custom = custom_.Encoding();
    if (custom.encoding.IsUtf16())
        return custom.encoding;
    // Behind the mark a .lng without a Charset line reads as UTF-8, so it is written so.
    const bool mark = reference_.HasByteOrderMark();
    // The charset wins over the mark once it is declared: a marked reference with a declared
    // charset is written as ANSI unless IsUtf8 holds. With IsUtf8 and no mark, the result is UTF-8
    // without a mark.
    if (fileKind_ == fkLng)
        return IsUtf8() || (mark && !reference_.Encoding().declared) ? TextEncoding{kUtf8CodePage, mark}
                                                                     : kAnsiEncoding;
    if (mark)
        return kUtf8WithBomEncoding;
    // Reached only when the reference has no mark and the file is not .lng.
    return custom.ownEncoding ? custom.encoding : kUtf8Encoding;
}

void TranslationState::TakeHeader(std::string_view line, const TextCodec& codec)
{
    const HeaderKind kind = HeaderOf(line);
    if (kind == HeaderKind::LanguageCode)
        SetLanguageCode(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::LanguageName)
        SetLanguageName(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::Charset)
        SetCharset(HeaderFieldValue(kind, line, codec));
}

void TranslationState::TakeHeaders(const TextLines& lines, const FileEncoding& encoding)
{
    const TextCodec codec(encoding.encoding);
    const LineFormat format(fkLng, idNumeric);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        // Lines are taken in file order, so a repeated header line replaces the value of the
        // earlier one.
        if (format.Classify(line).kind == LineKind::Header)
            TakeHeader(line, codec);
    }
    if (!encoding.declared && encoding.encoding.IsUtf8())
        SetCharset("utf-8");
}

// ---------------------------------------------------------------- values

void TranslationState::SetReferencePath(std::string path)
{
    reference_.SetPath(std::move(path));
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
}

void TranslationState::SetCustomPath(std::string path)
{
    custom_.SetPath(std::move(path));
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
    ReportUnsaved();
}

void TranslationState::SetHeaderField(THeaderField field, const std::string& value)
{
    // An unchanged or refused value ends here, so listeners get no notification for it.
    if (!custom_.SetHeaderField(field, value))
        return;
    Notify([&](TranslationListener& listener) {
        listener.HeaderFieldChanged(field, editOrigin_);
        if (field == THeaderField::Charset)
            listener.FileChanged();  // the encoding a save writes may follow it
    });
}

void TranslationState::StartHistory()
{
    history_.Clear();
    releasedTextBytes_ = 0;
    cleanPoint_.Reset();
    unsavedUntilSave_ = false;
    uncommittedText_ = false;
    // Comes last because Unsaved depends on the state reset above.
    ReportUnsaved();
}

void TranslationState::MarkClean()
{
    // Unlike StartHistory, this keeps the recorded edits, so undo still works after a save, and
    // leaves uncommittedText_ alone, since a view may still hold text.
    history_.MarkClean();
    cleanPoint_.Reset();
    unsavedUntilSave_ = false;
    ReportUnsaved();
}

void TranslationState::ReportUnsaved()
{
    const bool unsaved = Unsaved();
    if (unsaved == reportedUnsaved_)
        return;
    // Stored before notifying, so a listener that causes another report during the call is
    // compared with the new value.
    reportedUnsaved_ = unsaved;
    Notify([&](TranslationListener& listener) { listener.UnsavedChanged(unsaved); });
}

}  // namespace glossator
