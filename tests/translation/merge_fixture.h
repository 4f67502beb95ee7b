#pragma once

#include <string>
#include <vector>

#include "test_support.h"
#include "translation/translation_state.h"

namespace glossator::testing {

struct Row {
    std::string key;
    std::string text;
    TMsgStatus status;
};

inline bool operator==(const Row& a, const Row& b)
{
    return a.key == b.key && a.text == b.text && a.status == b.status;
}

inline void PrintTo(const Row& r, std::ostream* os)
{
    *os << "[" << r.key << "]=[" << r.text << "]/" << int(r.status);
}

// Keys as the grids show them (right-aligned under numeric keys).
inline std::vector<Row> RowsOf(const TranslationState& state, const TMsgList& table)
{
    std::vector<Row> rows;
    for (const auto& e : table.Entries())
        rows.push_back({state.RestingKey(e.key), std::string(e.message.Text), e.message.Status});
    return rows;
}

inline std::vector<Row> CustomRows(const TranslationState& state)
{
    return RowsOf(state, state.LST_MsgUtente());
}

// A reference and a translation in a temporary folder, merged like the editor does.
class MergeFixture {
public:
    MergeFixture(TFileKind kind, TIdentifierKind id, const std::string& reference)
    {
        referencePath = dir.Write(kind == fkLng ? "ref.lng" : "ref.isl", reference);
        t.LoadReference(referencePath, kind, id);
    }

    void Merge(const std::string& custom)
    {
        customPath = dir.Write("custom", custom);
        MergePath(customPath);
    }

    // The custom text merged, or without one a new translation started.
    void MergeOrStartNew(const std::string& custom)
    {
        if (custom.empty())
            MergePath(dir.File("new.lng"));
        else
            Merge(custom);
    }

    void MergePath(const std::string& path)
    {
        t.SetCustomPath(path);
        t.MergeCustomFile(path);
    }

    std::string Save()
    {
        t.SaveCustomFile();
        return ReadBytes(t.CustomPath());
    }

    TempDir dir;
    TranslationState t;
    std::string referencePath;
    std::string customPath;
};

}  // namespace glossator::testing
