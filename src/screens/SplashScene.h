#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class Image;
}

// The first thing a player sees: the logo fades in, then the loading scene takes over.
class SplashScene : public engine::Component {
public:
    static constexpr const char* loadingSceneName = "LoadingScene";
    static constexpr float fadeSeconds = 1.0f;
    static constexpr float showSeconds = 2.0f;  // from the start of the fade to the loading scene

    engine::Image* logo = nullptr;  // set by the scene builder; its starting alpha is the author's

    void OnEnable() override;

private:
    engine::Routine ShowLogo();
    bool started_ = false;
};
