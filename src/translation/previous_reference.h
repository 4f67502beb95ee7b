#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "translation/msg_element.h"
#include "translation/reference_file.h"

namespace glossator {

// A message only the previous reference holds: its key (bytes, as the grid
// would hold it), its section where the key stands in several, its text.
struct PreviousOnlyMessage {
    std::string key;
    std::optional<std::string_view> section;
    std::string_view text;
};

// The version of the reference a translation was made from, read as the
// reference is, and how the reference differs from it: the texts that
// changed, and the keys the reference no longer holds.
class PreviousReference {
public:
    // Reads the file under the kinds, sorted as the reference is. Throws and
    // keeps the old one when it cannot be read or holds no message.
    void Load(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind);
    void Clear() noexcept;
    const std::string& Path() const noexcept { return path_; }

    // Pairs the reference's keys with its own, when the reference is sorted
    // and merged. Read under other kinds, it is read again under the
    // reference's; one that then cannot be read is dropped.
    void Match(const ReferenceFile& reference, bool merged, TFileKind fileKind, TIdentifierKind identifierKind);
    // Forgets what the last match found, keeping the file.
    void ForgetMatch() noexcept;

    // The changed messages by position, ascending, with their texts here.
    const std::vector<std::pair<int, std::string_view>>& ChangedTexts() const noexcept { return changed_; }
    std::optional<std::string_view> Text(int position) const;
    // Keys only this one holds, as the grids would show them (the first ones, at most that many).
    std::vector<std::string> OnlyKeys(std::size_t most) const;
    // The same with their texts; views into this file.
    std::vector<PreviousOnlyMessage> OnlyMessages() const;
    int OnlyCount() const noexcept { return static_cast<int>(only_.size()); }

private:
    // A file with the kinds it was read under, to which its keys refer.
    struct Reading {
        Reading(TFileKind fileKind, TIdentifierKind identifierKind) noexcept
            : fileKind(fileKind), identifierKind(identifierKind)
        {
        }
        TFileKind fileKind;
        TIdentifierKind identifierKind;
        ReferenceFile file{identifierKind};
    };
    static std::unique_ptr<Reading> Read(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind);

    std::unique_ptr<Reading> reading_;
    std::string path_;
    std::vector<std::pair<int, std::string_view>> changed_;
    // Entries of this file whose keys the reference lacks.
    std::vector<std::size_t> only_;
};

}  // namespace glossator
