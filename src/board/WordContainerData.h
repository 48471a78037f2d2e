#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

class WordCellData;

// One answer word on the grid.
class WordContainerData : public engine::Component {
public:
    std::u16string containerText;
    bool isSolved = false;
    bool isSave = false;
    bool isHint = false;
    std::vector<WordCellData*> containerWordCellsList;
    std::vector<std::u16string> syllableList;
    bool hintUsage = false;
};
