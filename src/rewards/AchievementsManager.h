#pragma once
#include "platform/core/Component.h"
#include "services/CallLog.h"

// The achievements' entry points as play feeds them. The achievements themselves come later; until
// then every event is only written down in `calls`. One instance for the whole run: a later copy
// removes only its component.
class AchievementsManager : public engine::Component {
public:
    static inline AchievementsManager* instance = nullptr;

    CallLog calls;

    void Awake() override;
    void OnDestroy() override;

    void DailyCrosswordSolve(int value) { calls.Record("DailyCrosswordSolve", {value}); }
    void SolvingWord(int value) { calls.Record("SolvingWord", {value}); }
    void SolvingWordWithoutHint(int value) { calls.Record("SolvingWordWithoutHint", {value}); }
    void UsingTakeALetter(int value) { calls.Record("UsingTakeALetter", {value}); }
    void UsingTakeAWord(int value) { calls.Record("UsingTakeAWord", {value}); }
    void WatchingRewardedVideo(int value) { calls.Record("WatchingRewardedVideo", {value}); }
    void UsingWheelOfFortune(int value) { calls.Record("UsingWheelOfFortune", {value}); }
};
