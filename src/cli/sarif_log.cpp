/*
 * Collects check findings and writes them as one indented SARIF document. Add only stores a
 * finding; Write then builds the rule table from the check descriptions, turns each stored finding
 * into a result that points at its rule by index, and wraps both in a single run. Write leaves the
 * stored findings as they are, and with none stored it still gives the full rule table and an
 * empty results array.
 */
#include "cli/sarif_log.h"

#include <nlohmann/json.hpp>

#include "glossator_version.h"

namespace glossator::cli {

namespace {

using Json = nlohmann::ordered_json;

bool Unreserved(unsigned char c)
{
    // Plain range tests do not depend on the locale, as isalnum would. The slash is kept so that a
    // path's separators survive the encoding.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

std::string_view SarifLevel(CheckSeverity severity)
{
    return severity == CheckSeverity::Error ? "error" : "warning";
}

}  // namespace

std::string ArtifactUri(std::string_view path)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "";
    for (const char ch : path) {
        // Where char is signed, a byte above 0x7F would be negative and index outside kHex. As
        // unsigned, 0xE9 splits into 0xE and 0x9 and gives "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            uri += ch;
            continue;
        }
        uri += '%';
        uri += kHex[c >> 4];
        uri += kHex[c & 0xF];
    }
    return uri;
}

void SarifLog::Add(CheckId check, const std::string& path, int line, const std::string& message,
                   const std::string& key, const std::string& translation)
{
    // The braces fill Result by position, so this order must match the order of its fields.
    results_.push_back({check, path, line, message, key, translation});
}

void SarifLog::Write(std::ostream& out) const
{
    Json rules = Json::array();
    // Rules are added in the order of the check ids, starting at 0, so a rule's position in the
    // array equals its CheckId value.
    for (int id = 0; id < kReportedCheckCount; ++id) {
        const CheckDescription& check = DescribeCheck(static_cast<CheckId>(id));
        Json rule;
        rule["id"] = std::string(check.name);
        rule["defaultConfiguration"]["level"] = SarifLevel(check.severity);
        rules.push_back(std::move(rule));
    }
    Json results = Json::array();
    for (const Result& r : results_) {
        const CheckDescription& check = DescribeCheck(r.check);
        Json location;
        location["physicalLocation"]["artifactLocation"]["uri"] = ArtifactUri(r.path);
        location["physicalLocation"]["region"]["startLine"] = r.line;
        Json logical;
        logical["name"] = r.key;
        logical["kind"] = "member";
        location["logicalLocations"] = Json::array({logical});
        Json result;
        result["ruleId"] = std::string(check.name);
        // Relies on the rule order above: the id serves directly as the index, which holds only
        // for checks below kReportedCheckCount.
        result["ruleIndex"] = static_cast<int>(r.check);
        result["level"] = SarifLevel(check.severity);
        // The key leads, since a line alone does not say which message of a long one it is.
        std::string text = r.translation.empty() ? std::string() : r.translation + " ";
        // With translation "de.lng", key "12" and message "text", the result reads "de.lng 12:
        // text"; without a translation it starts at the key.
        text += r.key;
        text += ": ";
        text += r.message;
        result["message"]["text"] = std::move(text);
        result["locations"] = Json::array({location});
        results.push_back(std::move(result));
    }
    Json log;
    log["$schema"] = "https://json.schemastore.org/sarif-2.1.0.json";
    log["version"] = "2.1.0";
    Json run;
    run["tool"]["driver"]["name"] = "glossator-cli";
    run["tool"]["driver"]["version"] = GLOSSATOR_VERSION;
    run["tool"]["driver"]["rules"] = std::move(rules);
    run["results"] = std::move(results);
    log["runs"] = Json::array({std::move(run)});
    out << log.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace glossator::cli
