#pragma once
// The bot's books: what must hold after every level it plays, reckoned from the rules of the game
// and the level system alone, never from the game's answer to the same question. Each check names
// the broken invariant, or says nothing when it holds.
#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "content/LevelSystemInfo.h"

class BotInvariants {
public:
    // The stored progress as a level opens or the run ends.
    struct Books {
        int storedLevel = 0;  // "UserLevel"
        int storedGems = 0;   // "TotalBudget"
        int shownGems = 0;    // the gem balance the game holds
    };
    // The board of a level that has just opened.
    struct Board {
        std::set<std::u16string> solvedWords;
        std::size_t cells = 0;          // letter cells of the grid
        std::size_t usedBubbles = 0;    // bubbles on the board
        bool hasPool = false;           // the board objects' pool is there to be checked
        std::size_t pooledCells = 0;    // every cell the pool holds, in use or waiting
        std::size_t pooledBubbles = 0;  // likewise for the bubbles
    };

    explicit BotInvariants(LevelSystemInfo levelSystem = {});
    // The level system the awards and the level count are reckoned from.
    void SetLevelSystem(LevelSystemInfo levelSystem);

    // What completing `level` pays by the level system: the award of the inner category it
    // finishes (50, 50, 100, 100, ... up to 300), else 0.
    static int InnerCategoryAward(const LevelSystemInfo& levelSystem, int level);
    static int LevelCount(const LevelSystemInfo& levelSystem);

    // The books start from the progress stored when the run begins.
    void Begin(int storedLevel, int storedGems);
    // A level was completed: one level up, and its award.
    void LevelCompleted();
    // Gems paid outside the levels: the wheel's gift, an achievement's star.
    void RewardPaid(int gems);
    // The level is left with these words found; they must come back found when it opens again.
    void LeftWith(std::set<std::u16string> found) { expectedFound_ = std::move(found); }

    // "UserLevel" within the game and one up per completed level; the gems the start balance plus
    // every award, both stored and held by the game.
    std::optional<std::string> CheckBooks(const Books& now, int completedLevels) const;
    // The books, a half-played level's words found again, and the pool no larger than the largest
    // board seen so far (this one included).
    std::optional<std::string> CheckLevelStart(const Books& now, int completedLevels, const Board& board);
    // A pause and a resume change nothing on the board.
    static std::optional<std::string> CheckPause(const std::set<std::u16string>& before,
                                                 const std::set<std::u16string>& after);

    int ExpectedLevel() const { return expectedLevel_; }
    int ExpectedGems() const { return expectedGems_; }

private:
    LevelSystemInfo levelSystem_;
    int levelCount_ = 0;
    int expectedLevel_ = 0;
    int expectedGems_ = 0;
    std::set<std::u16string> expectedFound_;
    std::size_t largestCells_ = 0, largestBubbles_ = 0;
};
