/*
 * Converts file names between the system's bytes and shown text, and shortens paths for display.
 * Since decoding can lose bytes, ChosenFileName goes back by searching folders for the entry that
 * is shown as the chosen text. AbsoluteFileName works on the bytes alone, while DistinctNames
 * decodes its paths and compares their last parts.
 */
#include "ui/file_names.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace glossator::ui {

namespace {

bool EntryExists(const std::string& path)
{
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as an
    // entry. Any failure of the call counts as no entry.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string Encoded(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

// The names in a folder that are shown as the given text.
std::vector<std::string> EntriesShownAs(const std::string& folder, const QString& shown)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error code keeps an unreadable folder from throwing: the loop ends, and the names found
    // so far, perhaps none, are returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (ShownFileName(name) == shown)
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

QString ShownFileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ChosenFileName(const QString& name)
{
    std::string encoded = Encoded(name);
    // A name whose encoded form is on disk needs no search.
    if (encoded.empty() || EntryExists(encoded))
        return encoded;
    // Part by part from the root: once a part names nothing, the rest is new.
    const QStringList parts = name.split(QLatin1Char('/'));
    std::string path;
    bool existing = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Splitting "/a/b" gives "", "a" and "b"; adding the slash before every part but the first
        // restores the leading one.
        if (i > 0)
            path += '/';
        std::string part = Encoded(parts[i]);
        // Here path is empty or ends in a slash. Empty parts, from a leading or doubled slash, are
        // copied without a lookup.
        if (existing && !parts[i].isEmpty() && !EntryExists(path + part)) {
            // The first part of a relative name is looked up in the working folder.
            const std::string folder = path.empty() ? std::string(".") : path;
            const std::vector<std::string> entries = EntriesShownAs(folder, parts[i]);
            if (entries.size() > 1)
                throw std::runtime_error(QCoreApplication::translate("FileNames", "Several files in %1 have a name "
                                                                     "shown as \"%2\"; give the file on the command line")
                                             .arg(ShownFileName(folder), parts[i])
                                             .toStdString());
            // From here on the remaining parts are only encoded, since nothing can stand below a
            // folder that does not exist.
            if (entries.empty())
                existing = false;
            else
                part = entries.front();
        }
        path += part;
    }
    return path;
}

std::string AbsoluteFileName(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code error;
    // On failure the path is returned as it came. The normalising is purely textual and does not
    // consult symbolic links.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::vector<QString> DistinctNames(const std::vector<std::string>& paths)
{
    std::vector<QStringList> parts;
    for (const std::string& path : paths)
        parts.push_back(ShownFileName(path).split(QLatin1Char('/')));
    // The last count parts of a path, or all of it.
    const auto end = [&](std::size_t i, qsizetype count) {
        return count >= parts[i].size() ? parts[i].join(QLatin1Char('/'))
                                        : parts[i].sliced(parts[i].size() - count).join(QLatin1Char('/'));
    };
    std::vector<QString> names;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        qsizetype count = 1;
        // Tells whether another path ends in the same last count parts. Entries with identical
        // bytes are skipped, as no number of folders could tell them apart and their names would
        // grow to the full path.
        const auto shared = [&] {
            for (std::size_t j = 0; j < paths.size(); ++j) {
                if (paths[j] != paths[i] && end(j, count) == end(i, count))
                    return true;
            }
            return false;
        };
        // For "/w/a/x.po" beside "/w/b/x.po", one part gives "x.po" twice, so count goes to 2 and
        // the names are "a/x.po" and "b/x.po". The size check stops at the whole path, even if
        // another path is shown the same.
        while (count < parts[i].size() && shared())
            ++count;
        names.push_back(end(i, count));
    }
    return names;
}

}  // namespace glossator::ui
