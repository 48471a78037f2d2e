#pragma once
#include "platform/core/Component.h"

// Tells the analytics which screen the player stands on, once per scene: the menu, a classic level
// by the player's level, and the daily puzzles once per visit of the menu (their levels reload the
// game scene, and each reload is not a new visit). One in every scene.
class SendAnalyticFromScene : public engine::Component {
public:
    void Start() override;
};
