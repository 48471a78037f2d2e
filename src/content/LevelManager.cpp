/*
 * Turns a running level number, counted from 0, into a place in the nested list of titles and
 * inner categories. The description is read from JSON and checked as a whole; GetCategoryInfo then
 * adds up the inner counts until the sum passes currentUserLevel and fills packageInfo from that
 * spot. Activation does this twice, because the level total must be known before the stored level
 * can be compared with it. The last good reading is held in static members, so it outlives a
 * single instance.
 */
#include "content/LevelManager.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "content/ContentLanguage.h"
#include "content/GameVisit.h"
#include "content/StoredRanges.h"
#include "platform/core/SingleInstance.h"
#include "platform/data/Resources.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

void LevelManager::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyComponent);
}

void LevelManager::OnEnable() {
    if (instance != this || activated_) return;
    activated_ = true;
    // GetCategoryInfo loads the description again in the classic mode only, so in the daily mode
    // this is the one load. Its result also decides the early return below.
    const bool loaded = LoadLevelSystem();
    GetCategoryInfo();
    // Without a level system there is nothing to be finished with; leave the flags alone.
    if (!loaded) return;
    const bool classic = GameVisit::gameMode == GameMode::Classic;
    // The last level is levelCount - 1, so with 120 levels a stored 119 is still to be played and
    // a stored 120 means that all are done.
    if (classic && PlayerPrefs::GetInt(Constants::userLevel) >= packageInfo.levelCount) isGameOver = true;
    currentUserLevel = PlayerPrefs::GetInt(classic ? Constants::userLevel : Constants::dailyGameLevel);
    // The record above describes level 0 of a new process; screens that read it before any game
    // scene has run (the menu's progress bar) must see the player's own level.
    GetCategoryInfo();
}

void LevelManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

bool LevelManager::LoadLevelSystem() {
    const std::string path = "LevelInfos/" + ContentLanguage::Code();
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        spdlog::error("level system {} could not be loaded; the game has no classic levels until it is fixed",
                      path);
        return false;
    }
    // The text is compared, not the path, so a change of language or file leads to a new parse by
    // itself. The test for empty keeps an empty file from matching the cache before anything has
    // been read.
    if (!lastReadText_.empty() && *text == lastReadText_) {
        levelSystemInfo = lastRead_;
        return true;
    }
    if (!ReadLevelSystem(*text, levelSystemInfo, "level system " + path)) return false;
    // Stored only after a good reading, so a damaged text is parsed and logged again on the next
    // call.
    lastReadText_ = *text;
    lastRead_ = levelSystemInfo;
    return true;
}

bool LevelManager::ReadLevelSystem(std::string_view text, LevelSystemInfo& out, const std::string& what) {
    LevelSystemInfo read;
    if (!engine::FromJson(text, read, what)) return false;
    long long total = 0;
    for (const Title& title : read.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) {
            if (inner.innerLevelCount < 0) {
                spdlog::warn("{} could not be read: \"{}\" has {} levels; keeping the previous value", what,
                             inner.innerTitleName, inner.innerLevelCount);
                return false;
            }
            // Before each addition the total is at most maxLevel, so adding one more int count
            // cannot overflow a long long.
            total += inner.innerLevelCount;
            if (total > StoredRanges::maxLevel) {
                spdlog::warn("{} could not be read: more than {} levels in all; keeping the previous value",
                             what, StoredRanges::maxLevel);
                return false;
            }
        }
    out = std::move(read);
    return true;
}

void LevelManager::GetTotalLevelCount() {
    int total = 0;
    for (const Title& title : levelSystemInfo.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) total += inner.innerLevelCount;
    packageInfo.levelCount = total;
}

void LevelManager::GetCategoryInfo() {
    // The reset must come before GetTotalLevelCount, which writes levelCount into this same
    // record.
    packageInfo = PackageInfo{};
    if (GameVisit::gameMode == GameMode::Classic) LoadLevelSystem();
    GetTotalLevelCount();

    const int level = currentUserLevel;
    const auto& titles = levelSystemInfo.levelInfo;
    int sum = 0;
    int innersPassed = 0;
    for (std::size_t t = 0; t < titles.size(); ++t) {
        const auto& inners = titles[t].innerLevel;
        // j starts again with each title, while innersPassed runs on over all titles and so gives
        // the card index.
        for (std::size_t j = 0; j < inners.size(); ++j, ++innersPassed) {
            sum += inners[j].innerLevelCount;
            // With counts 10, 5 and 20, level 12 passes the first category and stops at the
            // second, where sum is 15, start is 10 and the index inside is 2. A category with 0
            // levels does not raise the sum and is passed over.
            if (level >= sum) continue;
            const int start = sum - inners[j].innerLevelCount;
            packageInfo.titleName = titles[t].titleName;
            packageInfo.nextTitle = t + 1 < titles.size() ? titles[t + 1].titleName : std::string{};
            packageInfo.currentCategoryIndex = static_cast<int>(t);
            packageInfo.innerCategoryIndex = static_cast<int>(j);
            packageInfo.totalInnerCategoryCount = static_cast<int>(inners.size());
            packageInfo.currentIndexAtInnerCategory = level - start;
            packageInfo.totalLevelCountInInnerCategory = inners[j].innerLevelCount;
            // True on the last level of the run, before it is solved: in a category of 5 levels
            // that is index 4. The title counts as finished only if this is also its last inner
            // category.
            if (packageInfo.currentIndexAtInnerCategory + 1 == packageInfo.totalLevelCountInInnerCategory) {
                packageInfo.isInnerCategoryFinished = true;
                packageInfo.isCategoryFinished = j + 1 == inners.size();
            }
            packageInfo.solvedInnerCategoryCount = innersPassed;
            packageInfo.infoIndexer = innersPassed;
            return;
        }
    }
}

void LevelManager::StartTemporaryLevel(int startLevel) {
    temporaryLevel = startLevel;
    isTemporary = true;
}

void LevelManager::ResetTemporaryLevel() {
    // temporaryLevel keeps its old value, so it has a meaning only while isTemporary is set.
    isTemporary = false;
    isSaveable = false;
}
