#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/file_stamp.h"
#include "translation/translation_summary.h"

namespace glossator {

// One translation in a product's folder of languages.
struct LanguageFile {
    std::string name;  // in the folder
    std::string path;  // the folder's path joined with the name
    FileStamp stamp;   // when last listed
};

// The translations that stand beside a reference: every entry of one folder
// (not below it) with the reference's extension, ASCII letter case aside,
// except the reference itself, in the order of their names' bytes. What is
// no readable file (a folder of that name) is listed all the same, so that
// a reader of the list learns it cannot be read. Summaries of the files are
// kept while their size and modification time, and the reference's, stay.
class LanguageFolder {
public:
    LanguageFolder(std::string folder, std::string referencePath);

    // Lists the folder again. Throws FileOpenError "Cannot open file FOLDER"
    // when it cannot be listed, and keeps the old list.
    void Refresh();

    const std::string& Folder() const noexcept { return folder_; }
    const std::string& ReferencePath() const noexcept { return referencePath_; }
    const std::vector<LanguageFile>& Files() const noexcept { return files_; }

    // The summary kept for a file, when neither it nor the reference changed since.
    const TranslationSummary* KeptSummary(const LanguageFile& file) const;
    // Keeps a summary made from the file as stamped.
    void Keep(const LanguageFile& file, TranslationSummary summary);

private:
    struct Kept {
        FileStamp stamp;
        TranslationSummary summary;
    };
    std::string folder_;
    std::string referencePath_;
    FileStamp referenceStamp_;
    std::vector<LanguageFile> files_;
    std::unordered_map<std::string, Kept> kept_;
};

// The names LanguageFolder lists. Throws as Refresh does.
std::vector<std::string> TranslationNamesBeside(const std::string& folder, const std::string& referencePath);

// Whether a path leads to a folder (links followed).
bool IsFolder(const std::string& path) noexcept;

// A file in a folder: "FOLDER/NAME", with no slash doubled.
std::string PathInFolder(const std::string& folder, const std::string& name);

}  // namespace glossator
