#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Text;
}

// One letter cell of the answer grid.
class WordCellData : public engine::Component {
public:
    bool isSolved = false;
    engine::Text* cellText = nullptr;  // its object is inactive while the letter is hidden
    std::u16string cellName;          // the letter: one code unit

    void ShowWordCell();
    void ResetWordCellData();
};
