/*
 * Reads and writes the values kept between runs, through short-lived QSettings objects opened
 * inside the methods; the class has no data of its own, so its methods can be const even where
 * they write. Paths and file names go in and out as raw byte arrays, and where a path is part of a
 * key it is written in hex. Numbers read back are checked against their allowed range and replaced
 * by a default, or their entry skipped, because the stored file can hold anything. Reader and
 * writer of a value share the same key, and a changed key loses what users have stored.
 */
#include "ui/window_settings.h"

#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace glossator::ui {

namespace {

// Paths keep their bytes: a name that is not UTF-8 would not survive a QString.
QByteArray Bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A missing key gives an invalid QVariant, which becomes an empty string here; callers take that
// as nothing remembered.
std::string FromBytes(const QVariant& value)
{
    return value.toByteArray().toStdString();
}

QString FolderKey(TFileRole role)
{
    switch (role) {
    case TFileRole::Reference:
        return QStringLiteral("folders/original");
    case TFileRole::Custom:
        return QStringLiteral("folders/custom");
    default:
        return QStringLiteral("folders/previous");
    }
}

// A path's bytes as a key QSettings keeps whole (no slash opens a group).
QString PathKey(const char* group, const std::string& path)
{
    // The group must end with its own slash: "spelling/" and the path "/a" give "spelling/2f61".
    // Hex digits also keep two paths that differ only in case or in odd bytes apart.
    return QString::fromLatin1(group) + QString::fromLatin1(Bytes(path).toHex());
}

QString KeyColumnKey(int filterIndex)
{
    return QStringLiteral("grids/keyColumnWidth%1").arg(filterIndex);
}

}  // namespace

bool TWindowSettings::RestoreWindow(QWidget* window, QSplitter* split) const
{
    const QSettings settings;
    const bool placed = window->restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
    // With nothing stored the state is an empty array, which QSplitter refuses, leaving the split
    // as it is. The result returned tells of the geometry alone.
    split->restoreState(settings.value(QStringLiteral("window/split")).toByteArray());
    return placed;
}

void TWindowSettings::SaveWindow(const QWidget* window, const QSplitter* split) const
{
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), window->saveGeometry());
    settings.setValue(QStringLiteral("window/split"), split->saveState());
}

std::string TWindowSettings::LastFolder(TFileRole role) const
{
    return FromBytes(QSettings().value(FolderKey(role)));
}

void TWindowSettings::SetLastFolder(TFileRole role, const std::string& path) const
{
    const std::size_t slash = path.rfind('/');
    // "/home/a.po" stores "/home", and "/a.po" stores "/", since cutting at slash 0 would leave
    // nothing. A bare file name has no folder to remember, so the earlier one stays.
    if (slash != std::string::npos)
        QSettings().setValue(FolderKey(role), Bytes(path.substr(0, slash == 0 ? 1 : slash)));
}

int TWindowSettings::LastFilter() const
{
    const int filter = QSettings().value(QStringLiteral("dialog/filter"), 1).toInt();
    // Text that is no number reads as 0, and falls back to 1 like any value outside 1 to 3.
    return filter >= 1 && filter <= 3 ? filter : 1;
}

void TWindowSettings::SetLastFilter(int filterIndex) const
{
    QSettings().setValue(QStringLiteral("dialog/filter"), filterIndex);
}

int TWindowSettings::KeyColumnWidth(int filterIndex) const
{
    const int width = QSettings().value(KeyColumnKey(filterIndex), 0).toInt();
    return width > 0 ? width : 0;
}

void TWindowSettings::SetKeyColumnWidth(int filterIndex, int width) const
{
    if (width > 0)
        QSettings().setValue(KeyColumnKey(filterIndex), width);
    else
        QSettings().remove(KeyColumnKey(filterIndex));
}

std::string TWindowSettings::SpellingDictionary(const std::string& customPath) const
{
    return QSettings().value(PathKey("spelling/", customPath)).toString().toStdString();
}

void TWindowSettings::SetSpellingDictionary(const std::string& customPath, const std::string& name) const
{
    if (name.empty())
        QSettings().remove(PathKey("spelling/", customPath));
    else
        QSettings().setValue(PathKey("spelling/", customPath), QString::fromStdString(name));
}

std::vector<TRecentPair> TWindowSettings::RecentPairs() const
{
    QSettings settings;
    std::vector<TRecentPair> pairs;
    const int count = settings.beginReadArray(QStringLiteral("recent"));
    // The count comes from the stored file, so the loop is bounded by kRecentPairs as well.
    // Entries that fail the check below are skipped, and the list may come out shorter than the
    // stored one.
    for (int i = 0; i < count && i < kRecentPairs; ++i) {
        settings.setArrayIndex(i);
        TRecentPair pair{FromBytes(settings.value(QStringLiteral("original"))),
                         settings.value(QStringLiteral("originalFilter"), 1).toInt(),
                         FromBytes(settings.value(QStringLiteral("custom"))),
                         settings.value(QStringLiteral("customFilter"), 1).toInt(),
                         settings.value(QStringLiteral("numericKeys"), false).toBool()};
        // A hand-edited file may hold anything.
        const auto valid = [](int filter) { return filter >= 1 && filter <= 3; };
        if (!pair.reference.empty() && !pair.custom.empty() && valid(pair.referenceFilter) &&
            valid(pair.customFilter))
            pairs.push_back(std::move(pair));
    }
    settings.endArray();
    return pairs;
}

void TWindowSettings::AddRecentPair(const TRecentPair& pair) const
{
    std::vector<TRecentPair> pairs{pair};
    for (TRecentPair& old : RecentPairs()) {
        // An old entry is dropped when both paths match, whatever its filters, so a pair opened
        // again under another filter replaces its former entry. With eight stored and a new pair,
        // the first seven old ones stay and the eighth goes.
        if ((old.reference != pair.reference || old.custom != pair.custom) &&
            static_cast<int>(pairs.size()) < kRecentPairs)
            pairs.push_back(std::move(old));
    }
    QSettings settings;
    // Clears the old array first: a shorter list would otherwise leave former entries behind in
    // the settings.
    settings.remove(QStringLiteral("recent"));
    settings.beginWriteArray(QStringLiteral("recent"), static_cast<int>(pairs.size()));
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        const TRecentPair& p = pairs[static_cast<std::size_t>(i)];
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("original"), Bytes(p.reference));
        settings.setValue(QStringLiteral("originalFilter"), p.referenceFilter);
        settings.setValue(QStringLiteral("custom"), Bytes(p.custom));
        settings.setValue(QStringLiteral("customFilter"), p.customFilter);
        settings.setValue(QStringLiteral("numericKeys"), p.numericKeys);
    }
    settings.endArray();
}

std::vector<std::string> TWindowSettings::HelperLanguages(const std::string& folder) const
{
    std::vector<std::string> names;
    for (const QVariant& name : QSettings().value(PathKey("helpers/", folder)).toList())
        names.push_back(FromBytes(name));
    return names;
}

void TWindowSettings::SetHelperLanguages(const std::string& folder, const std::vector<std::string>& names) const
{
    // No names means no key, which HelperLanguages reads back as an empty list.
    if (names.empty()) {
        QSettings().remove(PathKey("helpers/", folder));
        return;
    }
    QVariantList list;
    for (const std::string& name : names)
        list.push_back(Bytes(name));
    QSettings().setValue(PathKey("helpers/", folder), list);
}

}  // namespace glossator::ui
