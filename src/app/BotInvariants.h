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
        int storedLevel = 0;        // "UserLevel"
        int storedGems = 0;         // "TotalBudget"
        int shownGems = 0;          // the gem balance the game holds
        int storedDailyLevel = 0;   // "DailyGameUserLevel"
        int storedDailyTarget = 0;  // "DailyTargetUserLevel"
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
    // A rewarded video for gems: played to the end it pays its award, closed early nothing.
    void RewardedVideo(bool watchedToTheEnd);
    // Gems spent on a hint the balance could pay for.
    void HintBought(int gems);

    // The daily books start from the stored daily run; until then only classic play is checked.
    void BeginDaily(int storedDailyLevel, int storedDailyTarget, int storedToday);
    // A daily puzzle was completed: one puzzle on, and the daily award when it ends the day's run.
    void DailyPuzzleCompleted();
    // The game starts on `dayOfYear` (1 to 366): the day's rollover, reckoned from its rules alone.
    // True when it opens a new day.
    bool GameStartsOn(int dayOfYear);
    // The day's run still has puzzles left.
    bool DailyOpen() const { return expectedDailyLevel_ < expectedDailyTarget_; }
    // The level is left with these words found; they must come back found when it opens again.
    void LeftWith(std::set<std::u16string> found) { expectedFound_ = std::move(found); }

    // "UserLevel" within the game and one up per completed level; the gems the start balance plus
    // every award less every hint bought, both stored and held by the game; once the daily books
    // have begun, the daily run's puzzle and target as its puzzles and rollovers moved them.
    std::optional<std::string> CheckBooks(const Books& now, int completedLevels) const;
    // The books, a half-played level's words found again, and the pool no larger than the largest
    // board seen so far (this one included).
    std::optional<std::string> CheckLevelStart(const Books& now, int completedLevels, const Board& board);
    // A pause and a resume change nothing on the board.
    static std::optional<std::string> CheckPause(const std::set<std::u16string>& before,
                                                 const std::set<std::u16string>& after);

    int ExpectedLevel() const { return expectedLevel_; }
    int ExpectedGems() const { return expectedGems_; }
    int ExpectedDailyLevel() const { return expectedDailyLevel_; }
    int ExpectedDailyTarget() const { return expectedDailyTarget_; }
    // What the bot booked itself, in all: gems paid outside the levels, and gems spent on hints.
    long long BookedRewards() const { return bookedRewards_; }
    long long BookedHints() const { return bookedHints_; }

private:
    LevelSystemInfo levelSystem_;
    int levelCount_ = 0;
    int expectedLevel_ = 0;
    int expectedGems_ = 0;
    bool dailyBooks_ = false;
    int expectedDailyLevel_ = 0, expectedDailyTarget_ = 0, expectedToday_ = 0;
    long long bookedRewards_ = 0, bookedHints_ = 0;
    std::set<std::u16string> expectedFound_;
    std::size_t largestCells_ = 0, largestBubbles_ = 0;
};
