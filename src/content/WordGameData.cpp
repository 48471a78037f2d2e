#include "content/WordGameData.h"

#include <spdlog/spdlog.h>

#include "board/GameController.h"
#include "content/Constants.h"
#include "content/ContentLanguage.h"
#include "content/XmlParser.h"
#include "platform/core/SingleInstance.h"
#include "platform/data/Resources.h"

namespace {

constexpr const char* kJsonLanguage = "TR";

bool ReadJsonContent(const std::string& path, DataFromJson& target) {
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        spdlog::error("level content {} could not be loaded; keeping the previous content", path);
        return false;
    }
    return engine::FromJson(*text, target, "level content " + path);
}

}  // namespace

void WordGameData::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void WordGameData::OnEnable() {
    if (instance != this || activated_) return;
    activated_ = true;
    const std::string lang = ContentLanguage::Code();
    // The daily set is read only after the classic one: a language whose classic file is broken
    // is not offered half-loaded.
    if (LoadFromJson(lang)) LoadDailyGameFromJson(lang);
}

void WordGameData::OnDestroy() { engine::ReleaseSingleInstance(instance, *this); }

bool WordGameData::LoadFromJson(const std::string& langCode) {
    if (langCode == kJsonLanguage) return ReadJsonContent(Constants::wordsFileName, loadedGameData);
    auto read = XmlParser::PuzzleList(false);
    if (!read) return false;
    loadedGameData = std::move(*read);
    return true;
}

bool WordGameData::LoadDailyGameFromJson(const std::string& langCode) {
    if (langCode == kJsonLanguage) return ReadJsonContent(Constants::dailyWordsFileName, loadedDailyGameData);
    auto read = XmlParser::PuzzleList(true);
    if (!read) return false;
    loadedDailyGameData = std::move(*read);
    return true;
}

const WordContainer* WordGameData::ItemFor(int index) const {
    if (GameController::gameMode == GameMode::DailyGame) {
        const auto& items = loadedDailyGameData.wordList;
        if (items.empty()) {
            spdlog::error("daily puzzle {} asked for, but no daily content is loaded", index);
            return nullptr;
        }
        const int count = static_cast<int>(items.size());
        return &items[static_cast<std::size_t>(((index % count) + count) % count)];
    }
    const auto& items = loadedGameData.wordList;
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        spdlog::error("classic level {} asked for, but the content has {} items; the level system and the "
                      "content disagree", index, items.size());
        return nullptr;
    }
    return &items[static_cast<std::size_t>(index)];
}

std::string WordGameData::GetCategoryName(int index) const {
    const WordContainer* item = ItemFor(index);
    return item ? item->categoryName : std::string{};
}

const std::vector<InnerCategoryWordList>& WordGameData::GetCategory(int index) const {
    static const std::vector<InnerCategoryWordList> kNoWords;
    const WordContainer* item = ItemFor(index);
    return item ? item->categoryList : kNoWords;
}
