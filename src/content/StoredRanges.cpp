#include "content/StoredRanges.h"

#include <limits>

#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"

bool StoredRanges::Register() {
    using engine::PlayerPrefs;
    PlayerPrefs::SetIntRange(Constants::userLevel, 0, maxLevel);
    PlayerPrefs::SetIntRange(Constants::dailyGameLevel, 0, maxLevel);
    // The rollover sets the target up to six past the daily level.
    PlayerPrefs::SetIntRange(Constants::dailyTargetLevel, 0, maxLevel + 6);
    PlayerPrefs::SetIntRange(Constants::totalBudget, 0, std::numeric_limits<int>::max());
    // Counters that only grow by one.
    PlayerPrefs::SetIntRange(Constants::interstitialCounter, 0, maxCount);
    PlayerPrefs::SetIntRange(Constants::wheelCount, 0, maxCount);
    PlayerPrefs::SetIntRange(Constants::completeDailyPuzzleCount, 0, maxCount);
    return true;
}
