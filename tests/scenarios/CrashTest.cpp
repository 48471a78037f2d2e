// A phone drops an app without warning. The game plays with the bot in a child process that is
// killed with SIGKILL at random moments, again and again on one data folder; after each kill the
// store opens, passes SQLite's integrity check, has not gone back a level, holds the gems that its
// progress earned, and keeps every frame commit that another reader saw before the kill.
//
// TESS_CRASH_KILLS sets the number of kills (default a few dozen; fuzz/crash.sh runs a thousand),
// TESS_CRASH_GAME the game binary to play (default the one of this build), TESS_CRASH_MAX_MS the
// longest wait before a kill (default 3000).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "content/LevelManager.h"
#include "economy/BudgetManager.h"
#include "platform/data/Resources.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStartGems = 500;

int KillsToRun() {
    const char* text = std::getenv("TESS_CRASH_KILLS");
    return text ? std::max(1, std::atoi(text)) : 24;
}

pid_t StartBot(const fs::path& dataDir) {
    const char* chosen = std::getenv("TESS_CRASH_GAME");
    const std::string binary = chosen ? chosen : std::string(TESS_BINARY_DIR) + "/bin/tessaroon";
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string dir = dataDir.string();
        execl(binary.c_str(), binary.c_str(), "--headless", "--bot", "100000", "--data-dir", dir.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// What another connection reads as committed: the level and gems, or -1 when there is no row yet.
struct Committed {
    long long level = -1;
    long long gems = -1;
    std::string integrity;
};

Committed ReadCommitted(const fs::path& file, bool checkIntegrity) {
    Committed seen;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return seen;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key IN ('UserLevel', 'TotalBudget')", -1,
                           &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            (key == "UserLevel" ? seen.level : seen.gems) = sqlite3_column_int64(statement, 1);
        }
    }
    sqlite3_finalize(statement);
    if (checkIntegrity &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        if (sqlite3_step(statement) == SQLITE_ROW)
            seen.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return seen;
}

// The gems that reaching `level` has paid on top of the start: the award of every inner category
// finished below it, by the number finished before it.
long long EarnedUpTo(const LevelSystemInfo& system, long long level) {
    const BudgetManager awards;
    long long gems = 0;
    long long end = 0;
    int finished = 0;
    for (const Title& title : system.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) {
            end += inner.innerLevelCount;
            if (end > level) return gems;
            gems += awards.GetCategoryAward(finished++);
        }
    return gems;
}

// Besides the inner-category awards, the bot takes the wheel's waiting spin and collects waiting
// achievement awards on its menu visits. A kill can land between any of those payments, so their gems
// are bounded rather than booked: everything the wheel's bag (its eight slices pay 950 in all) and
// the authored achievements could ever pay one player.
long long MostRewardsCouldPay() {
    long long most = 950;
    const auto text = engine::Resources::LoadText("Achievements");
    if (!text) return most;
    const auto authored = nlohmann::json::parse(*text, nullptr, false);
    if (!authored.is_object() || !authored.contains("achievements")) return most;
    for (const auto& achievement : authored["achievements"])
        if (achievement.contains("awardPerLevel"))
            for (const auto& award : achievement["awardPerLevel"])
                if (award.is_number_integer()) most += award.get<long long>();
    return most;
}

TEST(Crash, KilledAtRandomMomentsTheStoreLosesNothingCommitted) {
    LevelSystemInfo system;
    const auto text = engine::Resources::LoadText("LevelInfos/TR");
    ASSERT_TRUE(text);
    ASSERT_TRUE(LevelManager::ReadLevelSystem(*text, system, "level system"));
    long long levelCount = 0;
    for (const Title& title : system.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) levelCount += inner.innerLevelCount;

    const long long mostRewards = MostRewardsCouldPay();

    test::TempDir temp;
    int generation = 0;
    fs::path dataDir = temp.Path() / "data0";
    const auto file = [&] { return dataDir / "prefs.sqlite3"; };

    std::mt19937 random(20261224);
    // Start-up (splash, loading, menu) takes the first second or so; most kills land in play.
    // TESS_CRASH_MAX_MS stretches the longest wait, for runs that should land deeper in play.
    const char* maxMs = std::getenv("TESS_CRASH_MAX_MS");
    std::uniform_int_distribution<int> delayMs(100, maxMs ? std::max(200, std::atoi(maxMs)) : 3000);
    long long lastLevel = 0;
    long long levelsPlayed = 0;
    const int kills = KillsToRun();
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + " of " + std::to_string(kills));
        const pid_t child = StartBot(dataDir);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        // What a frame has committed by now must survive the kill that follows at once.
        const Committed before = ReadCommitted(file(), false);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the bot ended by itself with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        const Committed after = ReadCommitted(file(), true);
        if (after.level < 0) continue;  // killed before the first commit
        EXPECT_EQ(after.integrity, "ok");
        EXPECT_GE(after.level, lastLevel) << "UserLevel went backwards";
        EXPECT_GE(after.level, before.level) << "a committed level was lost";
        const long long earned = kStartGems + EarnedUpTo(system, after.level);
        EXPECT_GE(after.gems, earned) << "an award was lost at level " << after.level;
        EXPECT_LE(after.gems, earned + mostRewards) << "gems paid twice at level " << after.level;
        {
            auto store = engine::PreferenceStore::Open(file());
            EXPECT_EQ(store->GetInt("UserLevel"), after.level);
        }
        for (const auto& entry : fs::directory_iterator(dataDir))
            ASSERT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        levelsPlayed += after.level - lastLevel;
        lastLevel = after.level;
        if (::testing::Test::HasFailure()) break;
        // Near the end of the game, go on with a new player so that every kill lands in play.
        if (lastLevel + 10 >= levelCount) {
            dataDir = temp.Path() / ("data" + std::to_string(++generation));
            lastLevel = 0;
        }
    }
    std::printf("crash test: %d kills, %lld levels played between them, %d players\n", kills, levelsPlayed,
                generation + 1);
}

}  // namespace
