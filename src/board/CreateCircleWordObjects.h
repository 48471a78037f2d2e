#pragma once
#include "platform/core/Component.h"

class CurrentWordsContainer;
class CreateWordObjects;

// Cuts the level's unsolved words into pieces and makes one bubble per piece.
class CreateCircleWordObjects : public engine::Component {
public:
    CurrentWordsContainer* currentWordContainer = nullptr;  // set by the scene builder
    CreateWordObjects* createWordObjects = nullptr;         // set by the scene builder
    int wordsLength = 0;

    void CreateCircleGameObjects();
    // Tells the difficulty keeper how many words the level has.
    void SetWordsLenght();
};
