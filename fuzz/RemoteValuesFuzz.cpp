// The remote configuration: the answer's object of values, and the hidden categories with their
// level limits, as the board tests a level against them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "board/CreateWordObjects.h"
#include "content/GameDataController.h"
#include "platform/services/HttpFetch.h"

namespace {

void TryHiddenCategories(const std::string& text) {
    const auto parsed = GameDataController::ParseHiddenCategories(text);
    if (!parsed) return;
    for (const LevelLimits& limit : parsed->levelLimits)
        if (limit.mod == 0) fuzz::Fail("a level limit with mod 0 was kept", text);
    fuzz::RoundTrip(*parsed);
    // Static, so one controller serves all inputs; its categories are replaced before each use.
    static GameDataController holder;
    holder.hiddenCategories = *parsed;
    // IsHiddenCategory takes only the level, so the categories reach it through the global
    // instance. The pointer is cleared afterwards, so that no controller stays installed when the
    // next input begins.
    GameDataController::instance = &holder;
    for (int level : {0, 1, 6, 20, 99, 1000, 999999}) (void)CreateWordObjects::IsHiddenCategory(level);
    GameDataController::instance = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    // The raw text is tried first, which lets inputs reach the category parser without being
    // wrapped in a valid object of values. The second pass takes the path of a real answer, where
    // the categories are a string inside that object.
    TryHiddenCategories(text);
    std::map<std::string, std::string> values;
    if (engine::HttpFetcher::ParseValues(text, values))
        if (const auto it = values.find(GameDataController::hiddenCategoriesKey); it != values.end())
            TryHiddenCategories(it->second);
    return 0;
}
