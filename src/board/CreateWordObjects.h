#pragma once
#include <string>
#include <utility>
#include <vector>

#include "board/GridLayout.h"
#include "content/GameMode.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

class CurrentWordsContainer;
class WordContainerData;
namespace engine {
class Text;
}

// Builds the answer grid of a level: the title, the rows, one word object per word and one empty
// cell per letter.
class CreateWordObjects : public engine::Component {
public:
    CurrentWordsContainer* currentWordContainer = nullptr;  // set by the scene builder
    engine::Prefab rowObject;                               // empty: a plain row object
    engine::Prefab wordContainerObject;                     // empty: a plain word object
    engine::Text* categoryText = nullptr;
    int deleteIndexAfterThisRow = GridLayout::deleteIndexAfterThisRow;
    float cellWidth = GridLayout::cellWidth;
    float cellSpacing = GridLayout::cellSpacing;
    float gridSpacing = GridLayout::gridSpacing;
    float maxWidth = GridLayout::maxWidth;

    // The level's words by their exact text, in word-list order.
    std::vector<std::pair<std::u16string, WordContainerData*>> wordContainers;
    engine::SceneObject* currentRow = nullptr;
    std::vector<std::vector<std::u16string>> containerStringList;

    void CreateNewLevel(GameMode gameMode, int UserLevel);
    void CalculateRowCountAndSetContainersRowIndex();
    // The rows (empty), then the words in them, then each word's cells.
    void CreateRows();
    void CreateContainers();
    void CreateWordCells();

    WordContainerData* FindWord(const std::u16string& text) const;

    // The hidden-category test for a classic level index, from the remote record.
    static bool IsHiddenCategory(int userLevel);

    struct RowAssignment {
        std::vector<std::vector<std::u16string>> rows;
        std::size_t keptWords = 0;  // the words after these would open one row too many
    };
    // The row rule on its own (shortest-first words in, rows out), for the content checker.
    static RowAssignment AssignRows(const std::vector<std::u16string>& words, float cellWidth,
                                    float cellSpacing, float gridSpacing, float maxWidth,
                                    int deleteIndexAfterThisRow);
    static float WordWidth(std::size_t letters, float cellWidth, float cellSpacing);

    nlohmann::ordered_json Describe() const override;

private:
    void RebuildLayout();
    engine::SceneObject& NewWordObject(engine::Transform& parent);
    engine::SceneObject& NewRow();
    std::vector<engine::SceneObject*> rowObjects_;  // this level's rows, in containerStringList's order
};
