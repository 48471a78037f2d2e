#pragma once
// Cuts every unsolved word of the level into pieces of one to four letters, by the difficulty mode and
// two level-wide budgets (single letters, four-letter pieces), and makes one hidden bubble per piece.
// Its own object is the bubble area: the bubbles' parent and the point they drift toward.
#include <string>
#include <vector>

#include "platform/core/Component.h"

class CircleWordObjectOnClick;
class CreateWordObjects;
class CurrentWordsContainer;

class CreateCircleWordObjects : public engine::Component {
public:
    // Set by the scene builder.
    CurrentWordsContainer* currentWordContainer = nullptr;
    CreateWordObjects* createWordObjects = nullptr;

    std::vector<std::u16string> syllableList;  // every piece of the level; after the shuffle, the bubble order
    std::vector<CircleWordObjectOnClick*> circleObjectsList;
    int wordsLength = 0;
    int maxSylab = 4;
    int divideNumber = 0;
    std::u16string word;
    std::vector<int> randomDivideNumbersList;
    int oneLetterHolder = 0;
    int maxLetterHolder = 0;
    int currentWordLength = 0;
    int lastNumber = 0;

    void CreateCircleGameObjects();
    void SetWordsLenght();
    void SyllableBuilder();
    void WordSplitter(int minRandom, int maxRandom, int oneLetterMaxLimit, int maxLetterMaxLimit);
    void InstantiateCircleGameObjects();

    void Start() override;

private:
    // Appends the piece to the level's list and to the word's own.
    void AddPiece(std::u16string piece);
    std::vector<std::u16string>* currentWordPieces_ = nullptr;
};
