#pragma once
#include "platform/core/Runtime.h"

// Registers the builder of every scene of the game by its name. Each new scene adds itself here.
void RegisterAllScenes(engine::Runtime& runtime);
