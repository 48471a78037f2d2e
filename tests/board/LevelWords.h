#pragma once
// Opens the real game scene on a level whose words the test chooses: the scene is loaded once so the
// content is in memory, the level's item is given these words, and the scene is loaded again.
#include <string>
#include <vector>

#include "board/GameObjectPool.h"
#include "content/Constants.h"
#include "content/WordGameData.h"
#include "support/game/GameHarness.h"

inline void LoadGameSceneWith(GameHarness& game, int level, std::vector<std::string> words) {
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::userLevel, level);
    game.Load(Constants::gameSceneName);
    ASSERT_NE(WordGameData::instance, nullptr);
    auto& item = WordGameData::instance->loadedGameData.wordList.at(static_cast<std::size_t>(level));
    item.categoryName = "TEST";
    item.categoryList = {InnerCategoryWordList(std::move(words))};
    GameObjectPool::instance->RefreshPoolForNextLevel();
    game.Load(Constants::gameSceneName);
}
