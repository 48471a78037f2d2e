#pragma once
// One answer word on the grid: its text, whether it is found, its cells and the pieces it was cut into.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class WordCellData;

class WordContainerData final : public engine::Component {
public:
    std::u16string containerText;
    bool isSolved = false;
    bool isSave = false;
    bool isHint = false;
    std::vector<WordCellData*> containerWordCellsList;
    std::vector<std::u16string> syllableList;
    bool hintUsage = false;

    void AllSolved();
    std::vector<WordCellData*> GetUnsolvedWordCells() const;
    // The unsolved share of the cells (the name is the game's own).
    float GetSolvedPercent() const;
    void CanSave() { isSave = true; }
    void SetColors(engine::Color _color);
    void LoadSavedWords(engine::Color _color);
    // One punch of every cell at once: the word was typed again after it was found.
    void Pulse();
    void SetInactive();
    // Back to a new word object's state: no text, no cells, no pieces, nothing found or saved. The pool
    // calls it when it hands the object out for another level.
    void ResetWordContainerData();

    nlohmann::ordered_json Describe() const override;
};
