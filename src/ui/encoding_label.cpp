/*
 * Words the encoding label from two values of the state: the encoding the file has and the one a
 * save writes. EncodingLabel gives an empty label without a path and a single name when the two
 * agree or the file's own is not known. Otherwise it names both and adds the sentence from
 * ChangeReason to the tooltip.
 */
#include "ui/encoding_label.h"

#include <QCoreApplication>

#include "platform/text_encoding.h"
#include "translation/translation_state.h"

namespace glossator::ui {

namespace {

QString Name(TextEncoding encoding)
{
    return QString::fromStdString(EncodingName(encoding));
}

// Why a save writes another encoding than the file's.
QString ChangeReason(const TranslationState& state, TextEncoding own, TextEncoding written)
{
    // The first reason that fits is the only one given, so the order of the tests matters.
    const bool lng = state.FileKind() == fkLng;
    // The Charset line can explain only another code page; where just the byte-order mark differs,
    // the tests below decide.
    if (lng && own.codePage != written.codePage && !state.Charset().empty())
        return QCoreApplication::translate("EncodingLabel", "The Charset line says \"%1\".").arg(QString::fromStdString(state.Charset()));
    if (state.ReferenceHasBom())
        return QCoreApplication::translate("EncodingLabel", "The reference begins with a byte-order mark, which its translation takes.");
    if (lng && own.byteOrderMark && !written.byteOrderMark)
        return QCoreApplication::translate("EncodingLabel", "The reference has no byte-order mark, and its translation follows it.");
    return QCoreApplication::translate("EncodingLabel", "The translation is saved in the reference's encoding.");
}

}  // namespace

TEncodingLabel EncodingLabel(const TranslationState& state)
{
    if (state.CustomPath().empty())
        return {};
    const TextEncoding written = state.WrittenEncoding();
    const std::optional<TextEncoding> own = state.CustomFileEncoding();
    // No encoding of the file's own means there is nothing to compare, so only the one to be
    // written is named.
    if (!own)
        return {Name(written), QCoreApplication::translate("EncodingLabel", "The encoding the translation is saved in")};
    if (*own == written)
        return {Name(written), QCoreApplication::translate("EncodingLabel", "The encoding of the translation's file, which a save keeps")};
    // Passing both names to one arg call fills %1 and %2 in a single pass.
    return {QCoreApplication::translate("EncodingLabel", "%1, saved as %2").arg(Name(*own), Name(written)),
            QCoreApplication::translate("EncodingLabel", "The translation's file is in %1; a save writes %2.").arg(Name(*own), Name(written)) +
                QLatin1Char(' ') + ChangeReason(state, *own, written)};
}

}  // namespace glossator::ui
