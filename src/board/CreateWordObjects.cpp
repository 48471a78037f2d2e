#include "board/CreateWordObjects.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/CurrentWordsContainer.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/ComfortOptions.h"
#include "content/GameDataController.h"
#include "content/WordGameData.h"
#include "platform/data/Localization.h"
#include "platform/data/Text.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kWiggleDistance = 50;
constexpr float kWiggleSeconds = 0.15f;
// With Yoyo each loop reverses the last, so an even count brings the title back to where it began;
// four loops of 0.15 s take 0.6 s.
constexpr int kWiggleLoops = 4;
constexpr float kWiggleDelay = 1.5f;
}  // namespace

bool CreateWordObjects::IsHiddenCategory(int userLevel) {
    // The record counts levels from one, while userLevel counts from zero.
    const int number = userLevel + 1;
    spdlog::debug("hidden-category test for level number {}", number);
    if (!GameDataController::instance) return false;
    const HiddenCategories& hidden = GameDataController::instance->hiddenCategories;
    if (std::find(hidden.staticLevelIndexes.begin(), hidden.staticLevelIndexes.end(), number) !=
        hidden.staticLevelIndexes.end())
        return true;
    // The lower bound is inclusive and the upper exclusive: with minLevel 10, maxLevel 20 and mod
    // 5, numbers 10 and 15 are hidden but 20 is not.
    for (const LevelLimits& limit : hidden.levelLimits) {
        // A mod of 0 never gets this far: the record's reader drops such limits.
        if (limit.mod != 0 && limit.minLevel <= number && number < limit.maxLevel && number % limit.mod == 0)
            return true;
    }
    return false;
}

float CreateWordObjects::WordWidth(std::size_t letters, float cellWidth, float cellSpacing) {
    // Without this, letters - 1 would wrap around, as the count is unsigned.
    if (letters == 0) return 0;
    return cellWidth * static_cast<float>(letters) + cellSpacing * static_cast<float>(letters - 1);
}

CreateWordObjects::RowAssignment CreateWordObjects::AssignRows(const std::vector<std::u16string>& words,
                                                               float cellWidth, float cellSpacing,
                                                               float gridSpacing, float maxWidth,
                                                               int deleteIndexAfterThisRow) {
    RowAssignment result;
    if (words.empty()) return result;
    // Tells where each row begins and ends (words [begin, end)); a word that would open one row too
    // many ends it all.
    auto eachRow = [&](auto&& row) {
        std::size_t begin = 0;
        float width = WordWidth(words.front().size(), cellWidth, cellSpacing);
        int rowIndex = 0;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const float wordWidth = WordWidth(words[i].size(), cellWidth, cellSpacing);
            const float candidate = width + gridSpacing + wordWidth;
            if (candidate <= maxWidth) {
                width = candidate;
                continue;
            }
            row(begin, i);
            begin = i;
            width = wordWidth;
            if (++rowIndex > deleteIndexAfterThisRow) return;
        }
        row(begin, words.size());
    };
    // Counted first, so that the rows and each row's words are made at their size.
    std::size_t rows = 0;
    eachRow([&](std::size_t, std::size_t end) {
        ++rows;
        result.keptWords = end;
    });
    result.rows.reserve(rows);
    eachRow([&](std::size_t begin, std::size_t end) {
        result.rows.emplace_back(words.begin() + static_cast<std::ptrdiff_t>(begin),
                                 words.begin() + static_cast<std::ptrdiff_t>(end));
    });
    return result;
}

void CreateWordObjects::CreateNewLevel(GameMode gameMode, int UserLevel) {
    std::string title = WordGameData::instance ? WordGameData::instance->GetCategoryName(UserLevel) : "";
    if (title.find('*') != std::string::npos ||
        (gameMode == GameMode::Classic && IsHiddenCategory(UserLevel)))
        title = engine::Localization::Get("HiddenCategory");
    if (categoryText) {
        categoryText->SetText(title);
        // From the fourth level on the title gives a little shake to be noticed.
        if ((UserLevel > 2 || GameController::gameMode == GameMode::DailyGame) &&
            !ComfortOptions::ReducedMotion())
            engine::DOLocalMoveX(categoryText->GetTransform(), kWiggleDistance, kWiggleSeconds)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(kWiggleLoops, engine::LoopType::Yoyo)
                .SetDelay(kWiggleDelay);
    }
    CalculateRowCountAndSetContainersRowIndex();
    // The rows first, so that each word is made in its own row rather than moved there.
    CreateRows();
    CreateContainers();
    CreateWordCells();
    // Once the rows hold their words, everything is placed at once, so the cells' positions are right
    // this frame. Placing the words before they have rows would only be undone here.
    RebuildLayout();
}

void CreateWordObjects::RebuildLayout() {
    if (auto* rect = Get<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildImmediate(*rect);
}

void CreateWordObjects::CalculateRowCountAndSetContainersRowIndex() {
    if (!currentWordContainer) return;
    auto& words = currentWordContainer->currentWordList;
    RowAssignment rows =
        AssignRows(words, cellWidth, cellSpacing, gridSpacing, maxWidth, deleteIndexAfterThisRow);
    // The shared list itself is cut, so the containers built next and the saved-level lookup see
    // only words that have a row.
    if (rows.keptWords < words.size()) {
        spdlog::warn("{} word(s) do not fit the grid's rows and are left out of the level",
                     words.size() - rows.keptWords);
        words.resize(rows.keptWords);
    }
    containerStringList = std::move(rows.rows);
}

// The rows hold the words in list order, row after row: each word is made in its row.
void CreateWordObjects::CreateContainers() {
    if (!currentWordContainer) return;
    wordContainers.reserve(currentWordContainer->currentWordList.size());
    std::size_t row = 0, inRow = 0;
    for (const auto& word : currentWordContainer->currentWordList) {
        while (row < rowObjects_.size() && inRow >= containerStringList[row].size()) {
            ++row;
            inRow = 0;
        }
        const bool placed = row < rowObjects_.size() && containerStringList[row][inRow] == word;
        if (placed) ++inRow;
        engine::SceneObject& object =
            NewWordObject(placed ? rowObjects_[row]->GetTransform() : GetTransform());
        if (placed) object.GetTransform().localScale = {1, 1, 0};
        if (!wordContainerObject) object.SetName(engine::Utf16ToUtf8(word));
        auto* data = object.Get<WordContainerData>();
        if (!data) data = &object.Add<WordContainerData>();
        data->containerText = word;
        wordContainers.emplace_back(word, data);
    }
}

// Word objects and rows come from the pool, as the cells do; without one (small tests) they are
// made here and go with the scene.
engine::SceneObject& CreateWordObjects::NewWordObject(engine::Transform& parent) {
    engine::SceneObject* object = nullptr;
    if (GameObjectPool::instance) {
        // Switched on once it holds its cells (CreateWordCells): the word and its cells wake together.
        object = &GameObjectPool::instance->GetWordContainerObject(wordContainerObject, false);
        object->GetTransform().SetParent(&parent, false);
    } else {
        object = wordContainerObject ? &GetRuntime().Instantiate(wordContainerObject, &parent)
                                     : &GetRuntime().CreateObject("WordContainer", &parent);
    }
    return *object;
}

engine::SceneObject& CreateWordObjects::NewRow() {
    if (GameObjectPool::instance) {
        engine::SceneObject& row = GameObjectPool::instance->GetRowObject(rowObject);
        row.GetTransform().SetParent(&GetTransform(), false);
        return row;
    }
    return rowObject ? GetRuntime().Instantiate(rowObject, &GetTransform())
                     : GetRuntime().CreateObject("Row", &GetTransform());
}

void CreateWordObjects::CreateWordCells() {
    if (!GameObjectPool::instance) return;
    for (auto& [word, container] : wordContainers) {
        for (char16_t letter : word) {
            // Placed in its word before it is switched on: it wakes with the word.
            engine::SceneObject& cell = GameObjectPool::instance->GetSquareWordObject(false);
            cell.GetTransform().SetParent(&container->GetTransform(), false);
            cell.SetActive(true);
            cell.GetTransform().localScale = {0, 0, 0};
            auto* data = cell.Get<WordCellData>();
            if (data->cellText) {
                data->cellText->Owner().SetActive(false);
                engine::Utf16ToUtf8(std::u16string_view(&letter, 1), data->cellText->text);
            }
            data->cellName = std::u16string(1, letter);
            container->containerWordCellsList.push_back(data);
        }
        container->Owner().SetActive(true);
    }
}

void CreateWordObjects::CreateRows() {
    rowObjects_.clear();
    rowObjects_.reserve(containerStringList.size());
    for (std::size_t i = 0; i < containerStringList.size(); ++i)
        rowObjects_.push_back(currentRow = &NewRow());
}

// Words in the list are distinct, so the first exact match is the only one. Null means the level
// has no such word, or it was cut with the surplus rows.
WordContainerData* CreateWordObjects::FindWord(const std::u16string& text) const {
    for (const auto& [word, container] : wordContainers)
        if (word == text) return container;
    return nullptr;
}

nlohmann::ordered_json CreateWordObjects::Describe() const {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : containerStringList) {
        nlohmann::ordered_json words = nlohmann::ordered_json::array();
        for (const auto& word : row) words.push_back(engine::Utf16ToUtf8(word));
        rows.push_back(std::move(words));
    }
    return {{"words", wordContainers.size()}, {"containerStringList", rows}};
}
