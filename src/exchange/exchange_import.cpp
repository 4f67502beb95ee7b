/*
 * Reads a file that comes back from a translation platform and works out what it would change. The
 * format is chosen by extension, or by content where the extension says nothing, and the reader
 * for it yields units. PlanImport matches the units to messages by exchange key and returns an
 * edit along with what did not fit. The state is only read, so applying the edit is up to the
 * caller.
 */
#include "exchange/exchange_import.h"

#include <algorithm>
#include <unordered_map>

#include "exchange/exchange_file.h"
#include "exchange/po_reader.h"
#include "exchange/xliff_reader.h"
#include "platform/text_lines.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

std::string LowerExtension(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/messages" has no extension, while
    // "v1.2/DE.PO" gives ".po".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension;
}

// XML begins with '<' after a byte-order mark and blanks; a PO file never does.
bool LooksLikeXml(const std::string& path)
{
    const std::string content = ReadFileContent(path);
    std::size_t i = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < content.size() && (content[i] == ' ' || content[i] == '\t' || content[i] == '\r' || content[i] == '\n'))
        ++i;
    return i < content.size() && content[i] == '<';
}

}  // namespace

ExchangeFormat FormatOfFile(const std::string& path)
{
    const std::string extension = LowerExtension(path);
    if (extension == ".po" || extension == ".pot")
        return ExchangeFormat::Po;
    if (extension == ".xlf" || extension == ".xliff")
        return ExchangeFormat::Xliff;
    // The content is read only when the extension decides nothing. An empty file counts as PO.
    return LooksLikeXml(path) ? ExchangeFormat::Xliff : ExchangeFormat::Po;
}

std::vector<ImportedUnit> ReadExchangeFile(const std::string& path)
{
    return FormatOfFile(path) == ExchangeFormat::Po ? ReadPo(path) : ReadXliff(path);
}

ImportPlan PlanImport(const TranslationState& t, const std::vector<ImportedUnit>& units)
{
    ImportPlan plan;
    const int count = std::min(t.LST_MsgOriginale().Count(), t.LST_MsgUtente().Count());
    std::unordered_map<std::string, int> positions;
    positions.reserve(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position)
        positions.emplace(ExchangeKey(t, position), position);

    std::unordered_map<int, std::size_t> planned;  // position -> index in the edit's texts
    for (const ImportedUnit& unit : units) {
        const auto found = positions.find(unit.key);
        if (found == positions.end()) {
            plan.unknownKeys.push_back(unit.key);
            continue;
        }
        const int position = found->second;
        // A differing source is only noted; the unit's translation is still planned below.
        if (unit.source != t.LST_MsgOriginale().Entries()[static_cast<std::size_t>(position)].message.Text)
            plan.changedSources.push_back(unit.key);
        if (!unit.target || unit.target->empty()) {
            ++plan.untranslated;
            continue;
        }
        if (const auto earlier = planned.find(position); earlier != planned.end()) {
            // The last unit for a message wins: "a" and then "b" for one key leave a single edit
            // with "b".
            plan.edit.texts[earlier->second].text = *unit.target;
            continue;
        }
        const TMsgElement& message = t.LST_MsgUtente().Entries()[static_cast<std::size_t>(position)].message;
        // A new message is planned even if the text is equal, since its present text is merely the
        // reference's.
        if (message.Status != msNew && message.Text == *unit.target)
            continue;
        planned.emplace(position, plan.edit.texts.size());
        plan.edit.texts.push_back(TranslationEdit::NewText{position, *unit.target});
    }
    // Sorting has to come last, because the indexes kept in planned hold only while the texts stay
    // in the order they were added.
    std::sort(plan.edit.texts.begin(), plan.edit.texts.end(),
              [](const auto& a, const auto& b) { return a.position < b.position; });
    return plan;
}

}  // namespace glossator
