#pragma once
// One letter cell of the answer grid. Pooled: it lives under the pool between levels and under a word
// object while a level shows it.
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class WordCellData final : public engine::Component {
public:
    engine::Text* cellText = nullptr;  // the letter; its object is inactive while the letter is hidden
    engine::Image* image = nullptr;    // the colour a found word gives the cell (clear until then)
    // A mark under the letter of a found word for colour-blind play, so found is not told by colour
    // alone; hidden otherwise.
    engine::SceneObject* foundMark = nullptr;

    bool isSolved = false;
    std::u16string cellName;  // the cell's letter, one code unit

    void ShowWordCell();
    void ShowFoundMark(bool show);
    void ResetWordCellData();

    nlohmann::ordered_json Describe() const override;
};
