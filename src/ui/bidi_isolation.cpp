#include "ui/bidi_isolation.h"

#include <QRegularExpression>
#include <algorithm>

namespace glossator::ui {

namespace {

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool IsIsolateMark(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2069;
}

}  // namespace

bool HoldsRightToLeft(const QString& text)
{
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

QString IsolatedForDisplay(const QString& text)
{
    // A text that holds isolates of its own keeps them alone, so that taking ours out loses none.
    if (!HoldsRightToLeft(text) || std::any_of(text.begin(), text.end(), IsIsolateMark))
        return text;
    // printf conversions and %% (%n among them), Inno's %1..%9, {0} markers,
    // [name] and [name/ver] constants and a written \n; side by side they are one run.
    static const QRegularExpression codes(QStringLiteral(
        R"((?:%%|%(?:\d+\$)?[-+#0']*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcspn])"
        R"(|%[1-9]|\{\d+\}|\[[A-Za-z][A-Za-z0-9_]*(?:/[A-Za-z0-9_]+)?\]|\\n)+)"));
    QString shown;
    shown.reserve(text.size() + 8);
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = codes.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        shown += QStringView(text).sliced(from, match.capturedStart() - from);
        shown += kLeftToRightIsolate;
        shown += match.capturedView();
        shown += kPopDirectionalIsolate;
        from = match.capturedEnd();
    }
    shown += QStringView(text).sliced(from);
    return shown;
}

QString WithoutIsolates(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), IsIsolateMark))
        return text;
    QString plain = text;
    plain.removeIf(IsIsolateMark);
    return plain;
}

}  // namespace glossator::ui
