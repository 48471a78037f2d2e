#pragma once
// The player's input: tapped bubbles build a text that is matched against the level's words; a match
// flies the letters into the word's cells, pops its bubbles and finishes the word a moment later.
// Also the input lock that hints and tutorials take while they animate.
#include <string>
#include <vector>

#include "board/CircleObjectPalette.h"
#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"

namespace engine {
class Text;
class UIDispatcher;
}  // namespace engine

class CircleWordObjectOnClick;
class CreateWordObjects;
class WordContainerData;

class InputManager : public engine::Component {
public:
    static inline engine::EventSlot<CircleWordObjectOnClick*> ClickToBubble;
    static inline engine::EventSlot<> ResetPlayerInput;

    // Set by the scene builder.
    CreateWordObjects* createWordObjects = nullptr;
    engine::Text* playerInput = nullptr;
    engine::SceneObject* deleteInputButton = nullptr;
    engine::SceneObject* playerInputBackground = nullptr;  // its first child holds the input text
    std::vector<CircleWordObjectOnClick*> clickedCircleList;
    std::vector<CircleObjectPalette> circleObjectPalette;
    engine::UIDispatcher* eventSystem = nullptr;
    // The answer notification at the end of the scene is allowed (classic play, lessons done).
    bool sendNotify = false;

    int colorIndex = 0;
    std::u16string currentTextBuilder;
    bool isAnimationPlay = false;
    int dailyUserLevel = 0;
    int dailyTargetLevel = 0;

    void ClickToBubbleAction(CircleWordObjectOnClick* currentBubble);
    void Check();
    void TakeAWordCheck(CircleWordObjectOnClick* currentBubble, float delayTime);
    void RefreshPlayerInputText();
    void ShowBackgroundImage();
    void CloseBackgorundImageResetPlayerInput();
    void SetActiveInputs();

    // Finishing a found word. The completion side takes it over through wordFinished while it is
    // enabled; without one, play simply stays open on the finished grid.
    void PrepareForNextLevel(WordContainerData* wcd);
    engine::EventSlot<WordContainerData*> wordFinished;

    // The level's palette, circleObjectPalette[colorIndex].
    const CircleObjectPalette& CurrentPalette() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The scene is going: the reminder may name the word the player leaves unsolved.
    void OnDestroy() override;
    void SetNotificationAnswer();
    nlohmann::ordered_json Describe() const override;

private:
    // Leaving a replay ends it before the scene goes, so whether this scene replays a finished
    // level is taken when it starts.
    bool playsReplay_ = false;
    void LockInput();
    void FlyLettersOf(WordContainerData& word);
};
