#pragma once
#include "content/DataFromJson.h"
#include "platform/core/Component.h"

// Reads the classic XML content of the current language when it is created.
class PuzzleLevelParser : public engine::Component {
public:
    DataFromJson allWordGames;

    void Awake() override;
};
