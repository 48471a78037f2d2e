#pragma once
// A bare board for the board's tests: the game scene's own templates, pool, grid, bubble area, input
// and entry animation, without content or a controller, so a test sets the words and pieces itself.
#include <string>
#include <vector>

#include "board/CircleWordObjectOnClick.h"
#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/StartAnimations.h"
#include "board/WordContainerData.h"
#include "support/game/GameHarness.h"

class BoardFixture : public GameHarness {
public:
    static constexpr const char* kScene = "BoardFixture";

    BoardFixture();

    CurrentWordsContainer* words = nullptr;
    CreateWordObjects* grid = nullptr;
    CreateCircleWordObjects* bubbles = nullptr;
    InputManager* input = nullptr;
    StartAnimations* animations = nullptr;
    engine::SceneObject* panel = nullptr;

    // Builds the grid for these words (shortest first, as gathered).
    void BuildGrid(const std::vector<std::u16string>& list);
    // Hands out one bubble per piece, in this order, as the cutter would after its shuffle.
    void BuildBubbles(const std::vector<std::u16string>& pieces);
    // Grid, bubbles and the whole entry: every cell grown and every bubble in, placed and resting.
    void BuildLevel(const std::vector<std::u16string>& list, const std::vector<std::u16string>& pieces);

    WordContainerData& Word(const std::u16string& text) const;
    // The level's bubbles in hand-out order; the nth with this piece.
    CircleWordObjectOnClick& Bubble(const std::u16string& piece, int nth = 0) const;
    // A tap on the bubble through the real input path (UI first, then the colliders).
    testing::AssertionResult TapBubble(CircleWordObjectOnClick& bubble);
};
