#pragma once
#include <string>

#include "content/PackageInfo.h"
#include "platform/core/Component.h"

namespace engine {
class Text;
class Slider;
}  // namespace engine

// The classic progress panel: the title's name, the level's place in its inner category and a bar.
class CategoryInfoText : public engine::Component {
public:
    engine::Text* titleText = nullptr;           // set by the scene builder
    engine::Text* innerLevelInfoText = nullptr;  // "solved/size" of the inner category
    engine::Slider* levelProgressBar = nullptr;  // 0 to 1
    std::string categoryInfo;                    // the label being built
    PackageInfo pInfo;

    void Start() override;

    void SetInfo();
    void ShowTitle();
    void ShowInnerLevelInfo();
    void SetLoadingBar();

    static constexpr float barSeconds = 0.25f;

private:
    // Share of the inner category solved before this level; 0 with no inner category (all done).
    float SolvedShare(int solved) const;
};
