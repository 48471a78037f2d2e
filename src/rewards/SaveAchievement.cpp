/*
 * Reads the stored achievements text into entries, giving up as little as it can. Trouble with the
 * whole text gives an empty list, while trouble inside one entry skips just that entry, so the
 * caller needs no error handling.
 */
#include "rewards/SaveAchievement.h"

#include <spdlog/spdlog.h>

using engine::Json;

std::vector<SaveAchievementInfo> ReadSavedAchievements(std::string_view text) {
    std::vector<SaveAchievementInfo> entries;
    if (text.empty()) return entries;
    Json root;
    try {
        // Thrown inside the try so that text nested too deep ends in the same warning and empty
        // result as a syntax error.
        if (!engine::JsonDepthWithin(text)) throw std::runtime_error("nested too deep");
        root = Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        spdlog::warn("saved achievements are not readable ({}); every achievement starts from its beginning",
                     e.what());
        return entries;
    }
    if (!root.is_object()) {
        spdlog::warn("saved achievements are not a record; every achievement starts from its beginning");
        return entries;
    }
    const auto list = root.find("saveAchievementInfoList");
    if (list == root.end()) return entries;  // an empty record, as the first start writes it
    if (!list->is_array()) {
        spdlog::warn("saved achievements hold no list; every achievement starts from its beginning");
        return entries;
    }
    int index = 0;
    for (const Json& item : *list) {
        // A fresh entry each time: a conversion that fails halfway leaves no values behind for the
        // next one.
        SaveAchievementInfo entry;
        try {
            item.get_to(entry);
            entries.push_back(std::move(entry));
        } catch (const std::exception& e) {
            spdlog::warn("saved achievement entry {} is damaged ({}); that one starts from its beginning",
                         index, e.what());
        }
        // Counts damaged entries too, so the warning gives the position in the stored list.
        ++index;
    }
    return entries;
}
