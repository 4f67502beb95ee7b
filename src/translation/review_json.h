#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/platform_error.h"
#include "translation/message_checks.h"
#include "translation/message_marks.h"
#include "translation/translation_edit.h"

namespace glossator {

// A hash as review files and journal names write it: 16 lower-case hex digits.
inline std::string HashHex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A review state as members of a message's JSON object, as the review file
// and the recovery journal both keep it: "accepted" (check names) with
// "acceptedHash", "reviewed" (the hash), and "filled" (mark names) with
// "filledHash", each left out when not set.
inline nlohmann::json CheckNames(CheckMask mask)
{
    nlohmann::json checks = nlohmann::json::array();
    for (int check = 0; check < kCheckCount; ++check)
        if (mask & CheckBit(static_cast<CheckId>(check)))
            checks.push_back(std::string(DescribeCheck(static_cast<CheckId>(check)).name));
    return checks;
}

inline void PutReviewState(nlohmann::json& item, const ReviewState& state)
{
    if (state.accepted != 0) {
        item["accepted"] = CheckNames(state.accepted & MessageMarks::kFindings);
        item["acceptedHash"] = HashHex(state.acceptedHash);
    }
    if (state.reviewed)
        item["reviewed"] = HashHex(state.reviewedHash);
    if (state.filled != 0) {
        item["filled"] = CheckNames(state.filled & MessageMarks::kFilled);
        item["filledHash"] = HashHex(state.filledHash);
    }
}

// Throws on a malformed hash; a check name this version does not know is skipped.
inline ReviewState TakeReviewState(const nlohmann::json& item)
{
    const auto value = [](const std::string& text) {
        if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw PlatformError("\"" + text + "\" is no hash");
        return static_cast<std::uint64_t>(std::stoull(text, nullptr, 16));
    };
    ReviewState state;
    if (item.contains("accepted")) {
        for (const nlohmann::json& name : item.at("accepted"))
            if (const auto check = CheckFromName(name.get<std::string>()))
                state.accepted |= CheckBit(*check);
        state.acceptedHash = value(item.at("acceptedHash").get<std::string>());
    }
    if (item.contains("reviewed")) {
        state.reviewed = true;
        state.reviewedHash = value(item.at("reviewed").get<std::string>());
    }
    if (item.contains("filled")) {
        for (const nlohmann::json& name : item.at("filled"))
            if (const auto mark = CheckFromName(name.get<std::string>()))
                state.filled |= CheckBit(*mark) & MessageMarks::kFilled;
        state.filledHash = value(item.at("filledHash").get<std::string>());
    }
    return state;
}

}  // namespace glossator
