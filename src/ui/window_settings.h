#pragma once

#include <string>
#include <vector>

class QSplitter;
class QWidget;

namespace glossator::ui {

// A reference and its translation as last opened together, with the file
// kind (the open dialog's filter) each was read under and the identifier
// kind, which "All files" takes from the window. Paths are the system's bytes.
struct TRecentPair {
    std::string reference;
    int referenceFilter = 1;
    std::string custom;
    int customFilter = 1;
    bool numericKeys = false;
};

enum class TFileRole { Reference, Custom, Previous };

// What the editor remembers between runs, in the user's settings
// (QSettings under the application's names): the window's place and split,
// the folder each file was last chosen in, the filter of the file last opened,
// the key column's width for each kind of file, the pairs last opened, the
// spelling dictionary picked per translation and the helper languages of
// each folder of translations.
class TWindowSettings {
public:
    static constexpr int kRecentPairs = 8;

    // False when nothing is remembered; the window is left as it is.
    bool RestoreWindow(QWidget* window, QSplitter* split) const;
    void SaveWindow(const QWidget* window, const QSplitter* split) const;

    // Empty when none is remembered.
    std::string LastFolder(TFileRole role) const;
    // Remembers the folder of the file at path.
    void SetLastFolder(TFileRole role, const std::string& path) const;

    // The open dialog's filter of the file last opened (1 when none is remembered).
    int LastFilter() const;
    void SetLastFilter(int filterIndex) const;

    // The key column's width the user chose for files opened under a
    // filter (1-based); 0 when none is remembered. Setting 0 forgets it.
    int KeyColumnWidth(int filterIndex) const;
    void SetKeyColumnWidth(int filterIndex, int width) const;

    // The spelling dictionary the user picked for a translation (its path's
    // bytes); empty when none was: its language chooses. Setting empty forgets it.
    std::string SpellingDictionary(const std::string& customPath) const;
    void SetSpellingDictionary(const std::string& customPath, const std::string& name) const;

    // The newest first.
    std::vector<TRecentPair> RecentPairs() const;
    // Puts the pair first, once, and keeps the newest kRecentPairs.
    void AddRecentPair(const TRecentPair& pair) const;

    // The file names of a folder's translations ticked as helper languages.
    std::vector<std::string> HelperLanguages(const std::string& folder) const;
    void SetHelperLanguages(const std::string& folder, const std::vector<std::string>& names) const;
};

}  // namespace glossator::ui
