/*
 * Reads the achievement list from JSON text and keeps the entries that can be played. Each entry
 * is first read as written, then judged by Fault, and only then converted. Unreadable text or a
 * missing list gives an empty result, while a bad entry costs only itself; both are logged as
 * warnings.
 */
#include "rewards/AchievementInfo.h"

#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

#include "platform/data/Json.h"

namespace {

// One entry as written. The type is still a name here, so Fault can report an unknown one.
struct AuthoredAchievement {
    std::string type;
    std::string id;
    std::string achievementDesc;
    std::vector<std::string> achievementTitle;
    std::vector<int> targetPerLevel;
    std::vector<int> awardPerLevel;
};
TESS_JSON_RECORD(AuthoredAchievement, type, id, achievementDesc, achievementTitle, targetPerLevel,
                 awardPerLevel)

// Why the entry cannot be played, or empty when it can.
std::string Fault(const AuthoredAchievement& a, const std::set<std::string>& seen) {
    if (!AchievementTypeFromName(a.type)) return "its type \"" + a.type + "\" is unknown";
    if (a.id.empty()) return "it has no id";
    if (seen.contains(a.id)) return "its id is used by an earlier achievement";
    const std::size_t stars = a.targetPerLevel.size();
    // Tested before the counts are compared, as three empty lists would agree in number.
    if (stars == 0) return "it has no star levels";
    if (a.awardPerLevel.size() != stars || a.achievementTitle.size() != stars)
        return "its titles, targets and awards differ in number";
    // Achievement divides progress by the target, and a target of 0 would be reached without any
    // event. An award of 0 is allowed.
    if (std::any_of(a.targetPerLevel.begin(), a.targetPerLevel.end(), [](int t) { return t < 1; }))
        return "a target is below 1";
    if (std::any_of(a.awardPerLevel.begin(), a.awardPerLevel.end(), [](int g) { return g < 0; }))
        return "an award is negative";
    return {};
}

}  // namespace

std::vector<AchievementInfo> ReadAchievementInfos(std::string_view text, std::string_view what) {
    std::vector<AchievementInfo> out;
    engine::Json root;
    try {
        // Thrown inside the try, so text nested too deep ends in the same warning and empty result
        // as a parse error.
        if (!engine::JsonDepthWithin(text)) throw std::runtime_error("nested too deep");
        root = engine::Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        spdlog::warn("{}: not readable as JSON ({}); the game runs without achievements", what, e.what());
        return out;
    }
    // find runs only on an object. For any other root the end iterator stands in, and the next
    // test rejects the root before looking at it.
    const auto list = root.is_object() ? root.find("achievements") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        spdlog::warn("{}: no \"achievements\" list; the game runs without achievements", what);
        return out;
    }
    std::set<std::string> seen;
    int index = 0;
    for (const engine::Json& entry : *list) {
        AuthoredAchievement a;
        std::string fault;
        // Caught per entry, so a missing or mistyped field does not stop the loop.
        try {
            entry.get_to(a);
            fault = Fault(a, seen);
        } catch (const std::exception& e) {
            fault = e.what();
        }
        if (!fault.empty()) {
            spdlog::warn("{}: achievement {} (\"{}\") is left out: {}", what, index, a.id, fault);
        } else {
            // Only accepted entries claim their id, so a later entry may use the id of one that
            // was left out.
            seen.insert(a.id);
            // The type can be dereferenced because Fault already turned away names that do not
            // convert.
            out.push_back({*AchievementTypeFromName(a.type), a.id, a.achievementDesc, a.achievementTitle,
                           a.targetPerLevel, a.awardPerLevel});
        }
        // Counts the entries left out too, so the warning gives the position in the list, from 0.
        ++index;
    }
    return out;
}
