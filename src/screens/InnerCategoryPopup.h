#pragma once
#include <string>
#include <vector>

#include "content/PackageInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

namespace engine {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine

// The popup of a finished inner category: the title's markers, the bar filling up, the award, and
// the way on to the next level or to the title-complete popup.
class InnerCategoryPopup : public engine::Component {
public:
    // Set by the scene builder. The popups and the two areas carry a CanvasGroup.
    engine::SceneObject* innerCategoryPopup = nullptr;  // this popup
    engine::SceneObject* categoryPopup = nullptr;       // title complete
    engine::SceneObject* gameOverPopup = nullptr;       // every level done
    engine::SceneObject* awardImg = nullptr;
    engine::SceneObject* levelProgressTransform = nullptr;
    engine::Text* title = nullptr;
    engine::Text* categoryTitle = nullptr;  // on the title-complete popup: the next title
    engine::Text* innerCategory = nullptr;  // "LEVEL 2/3"
    engine::Transform* levelObjectsTransform = nullptr;
    engine::Prefab levelObjectTemplate;  // an image with a text child
    engine::Slider* levelProgressBar = nullptr;
    engine::Text* handleText = nullptr;
    engine::Text* innerLevelIndex = nullptr;
    engine::Text* info = nullptr;
    std::string solvedCircleImg;  // sprite of a finished inner category's marker
    engine::Color textColor = engine::Color::White();
    engine::Text* categoryAwardText = nullptr;
    engine::Text* innerAwardText = nullptr;
    PackageInfo pInfo;
    engine::CanvasGroup* cv = nullptr;

    void OnEnable() override;

    void OpenNewLevel();  // continue on this popup
    void StartNewGame();  // continue on the title-complete popup

    static constexpr float fadeSeconds = 0.5f;

private:
    void ShowInnerCategoryLine(const PackageInfo& info);
    void CreateMarkers();
    void MarkSolved(engine::SceneObject& marker);
    void FinishStep();
    void AwardStep();
    void RefreshBoard();
    std::vector<engine::SceneObject*> markers_;
};
