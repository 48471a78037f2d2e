#pragma once
// Cuts every unsolved word of the level into pieces of one to four letters, by the difficulty mode and
// two level-wide budgets (single letters, four-letter pieces), and makes one hidden bubble per piece.
// Its own object is the bubble area: the bubbles' parent and the point they drift toward.
#include <functional>
#include <string>
#include <vector>

#include "economy/GameDifficultyMode.h"
#include "platform/core/Component.h"

class CircleWordObjectOnClick;
class CreateWordObjects;
class CurrentWordsContainer;

class CreateCircleWordObjects : public engine::Component {
public:
    // How a word is cut, by its length and the difficulty mode: whole, or the draw bounds and the
    // level's single-letter and four-letter limits.
    struct SplitParameters {
        bool whole = false;
        int minRandom = 0, maxRandom = 0, oneLetterMaxLimit = 0, maxLetterMaxLimit = 0;
    };
    static SplitParameters ParametersFor(std::size_t length, GameDifficultyMode mode);

    // Set by the scene builder.
    CurrentWordsContainer* currentWordContainer = nullptr;
    CreateWordObjects* createWordObjects = nullptr;

    std::vector<std::u16string>
        syllableList;  // every piece of the level; after the shuffle, the bubble order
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
    // The integer draw from [min, max) the cut uses; empty: the engine's global generator.
    std::function<int(int, int)> rangeDraw;
    // Each board reseeds the global generator from the clock when it starts, so play is random. A run
    // with a fixed seed (the QA tools) clears this: its boards then follow the seed alone.
    static inline bool seedFromClock = true;

    void CreateCircleGameObjects();
    void SetWordsLenght();
    void SyllableBuilder();
    void WordSplitter(int minRandom, int maxRandom, int oneLetterMaxLimit, int maxLetterMaxLimit);
    void InstantiateCircleGameObjects();

    void Start() override;

private:
    int Draw(int min, int max) const;
    // Appends the piece to the level's list and to the word's own.
    void AddPiece(std::u16string piece);
    std::vector<std::u16string>* currentWordPieces_ = nullptr;
};
