/*
 * Keeps a second reckoning of the player's level, gems and daily run, moved on by what the bot
 * reports, and compares it with what the game stores and shows. The books must be opened from the
 * stored progress first and then told of each completion, payment and purchase before the next
 * check, or the two sides differ without a break in the game. A check returns the first broken
 * invariant as text.
 */
#include "app/BotInvariants.h"

#include <algorithm>
#include <limits>

#include "content/Constants.h"
#include "platform/data/Text.h"
#include "screens/LoadUserData.h"

// The count is taken from the member, not from the moved-out parameter; this relies on
// levelSystem_ being declared before levelCount_.
BotInvariants::BotInvariants(LevelSystemInfo levelSystem)
    : levelSystem_(std::move(levelSystem)), levelCount_(LevelCount(levelSystem_)) {}

void BotInvariants::SetLevelSystem(LevelSystemInfo levelSystem) {
    levelSystem_ = std::move(levelSystem);
    levelCount_ = LevelCount(levelSystem_);
}

// Levels count from 0, and `end` is the first level after the current inner category. With
// categories of 3 and 4 levels, level 2 ends the first (end 3) and level 6 the second (end 7), so
// each pays 50, while level 3 pays 0. `index` runs on across titles: index 2 pays 100, and from
// index 10 on the award stays at 300.
int BotInvariants::InnerCategoryAward(const LevelSystemInfo& levelSystem, int level) {
    int end = 0;
    int index = 0;
    for (const Title& title : levelSystem.levelInfo) {
        for (const InnerTitle& inner : title.innerLevel) {
            end += inner.innerLevelCount;
            if (level < end) return level == end - 1 ? std::min(300, 50 * (index / 2 + 1)) : 0;
            ++index;
        }
    }
    return 0;
}

int BotInvariants::LevelCount(const LevelSystemInfo& levelSystem) {
    int count = 0;
    for (const Title& title : levelSystem.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) count += inner.innerLevelCount;
    return count;
}

void BotInvariants::Begin(int storedLevel, int storedGems) {
    expectedLevel_ = storedLevel;
    expectedGems_ = storedGems;
    expectedFound_.clear();
}

void BotInvariants::LevelCompleted() {
    // The award belongs to the level just finished, so it is looked up before the level moves on.
    expectedGems_ += InnerCategoryAward(levelSystem_, expectedLevel_);
    expectedLevel_ += 1;
    expectedFound_.clear();
}

void BotInvariants::RewardPaid(int gems) {
    // The ledger total takes the full amount even when the balance below stops at its ceiling.
    bookedRewards_ += gems;
    // The balance saturates rather than wrapping; so do the books.
    expectedGems_ = static_cast<int>(
        std::min<long long>(static_cast<long long>(expectedGems_) + gems, std::numeric_limits<int>::max()));
}

void BotInvariants::HintBought(int gems) {
    expectedGems_ -= gems;
    bookedHints_ += gems;
}

void BotInvariants::BeginDaily(int storedDailyLevel, int storedDailyTarget, int storedToday) {
    dailyBooks_ = true;
    expectedDailyLevel_ = storedDailyLevel;
    expectedDailyTarget_ = storedDailyTarget;
    expectedToday_ = storedToday;
}

void BotInvariants::DailyPuzzleCompleted() {
    expectedDailyLevel_ += 1;
    // The run's award is the game's to pay, as a level's is: booked here, not in the bot's ledger.
    if (expectedDailyLevel_ == expectedDailyTarget_)
        expectedGems_ = static_cast<int>(std::min<long long>(
            static_cast<long long>(expectedGems_) + Constants::dailyAward, std::numeric_limits<int>::max()));
    expectedFound_.clear();
}

bool BotInvariants::GameStartsOn(int dayOfYear) {
    // Only the day of the year is kept: a stored day far ahead of today means the year turned, one
    // only a little ahead is a clock set back (a start on 1 January after a later day of the same
    // run of play is one), which opens no new day.
    if (expectedToday_ > dayOfYear + LoadUserData::newYearGapDays) expectedToday_ = 0;
    // A second start on the same day ends here and leaves the run as it was. After the reset to 0
    // above, day 1 counts as later.
    if (expectedToday_ >= dayOfYear) return false;
    expectedToday_ = dayOfYear;
    // A run left unfinished skips the puzzle it stopped at; either way the new day has five.
    if (expectedDailyLevel_ < expectedDailyTarget_) expectedDailyLevel_ += 1;
    // A run left at 7 of 10 has just moved to 8 and gets target 13; a finished one at 10 of 10
    // gets 15.
    expectedDailyTarget_ = expectedDailyLevel_ + 5;
    return true;
}

void BotInvariants::RewardedVideo(bool watchedToTheEnd) {
    if (watchedToTheEnd) RewardPaid(Constants::rewardedVideoAward);
}

std::optional<std::string> BotInvariants::CheckBooks(const Books& now, int completedLevels) const {
    // Equality is allowed: levels count from 0, so once the last one is completed the stored level
    // equals the count.
    if (now.storedLevel > levelCount_)
        return "\"UserLevel\" never exceeds the level count: it is " + std::to_string(now.storedLevel) +
               " of " + std::to_string(levelCount_) + " levels";
    if (now.storedLevel != expectedLevel_)
        return "\"UserLevel\" rises by exactly one per completed level: it is " +
               std::to_string(now.storedLevel) + ", expected " + std::to_string(expectedLevel_) + " after " +
               std::to_string(completedLevels) + " levels";
    if (now.storedGems != expectedGems_ || now.shownGems != expectedGems_)
        return "the gem balance equals the start balance plus every award paid: stored " +
               std::to_string(now.storedGems) + ", shown " + std::to_string(now.shownGems) + ", expected " +
               std::to_string(expectedGems_);
    if (dailyBooks_ &&
        (now.storedDailyLevel != expectedDailyLevel_ || now.storedDailyTarget != expectedDailyTarget_))
        return "the daily run moves one puzzle per puzzle solved and five more each new day: "
               "\"DailyGameUserLevel\" " +
               std::to_string(now.storedDailyLevel) + " of target " + std::to_string(now.storedDailyTarget) +
               ", expected " + std::to_string(expectedDailyLevel_) + " of " +
               std::to_string(expectedDailyTarget_);
    return std::nullopt;
}

std::optional<std::string> BotInvariants::CheckLevelStart(const Books& now, int completedLevels,
                                                          const Board& board) {
    if (auto broken = CheckBooks(now, completedLevels)) return broken;
    // Only missing words are a break; solved words beyond the expected ones pass.
    for (const auto& word : expectedFound_)
        if (!board.solvedWords.count(word))
            return "a level left half-played comes back with its found words: \"" +
                   engine::Utf16ToUtf8(word) + "\" of level " + std::to_string(now.storedLevel) +
                   " came back unfound";
    // The words are owed once, so the next level opened is not held to them.
    expectedFound_.clear();
    if (!board.hasPool) return std::nullopt;
    // This board is counted in before the comparison, since the pool may have grown just now to
    // fit it.
    largestCells_ = std::max(largestCells_, board.cells);
    largestBubbles_ = std::max(largestBubbles_, board.usedBubbles);
    if (board.pooledCells > largestCells_ || board.pooledBubbles > largestBubbles_)
        return "the pool never grows past the largest board: it holds " + std::to_string(board.pooledCells) +
               " cells and " + std::to_string(board.pooledBubbles) + " bubbles, the largest board needed " +
               std::to_string(largestCells_) + " and " + std::to_string(largestBubbles_);
    return std::nullopt;
}

std::optional<std::string> BotInvariants::CheckPause(const std::set<std::u16string>& before,
                                                     const std::set<std::u16string>& after) {
    if (before != after) return "a pause changes nothing on the board";
    return std::nullopt;
}
