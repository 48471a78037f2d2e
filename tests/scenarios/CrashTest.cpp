// A phone drops an app without warning. The game plays with the chaos bot in a child process (classic
// levels and the daily puzzles, hints, the wheel, videos, leaving and quitting) that is killed with
// SIGKILL at random moments, again and again on one data folder; after each kill the store opens,
// passes SQLite's integrity check, has not gone back a level, holds the gems that its progress and
// the bot's ledger account for, and keeps every frame commit that another reader saw before the kill.
//
// Most kills land in play: the child says when it reaches its first level, and the kill follows
// after a random stretch of play; a few land at a random moment of the start-up instead.
//
// TESS_CRASH_KILLS sets the number of kills (default a few dozen; fuzz/crash.sh runs a thousand),
// TESS_CRASH_GAME the game binary to play (default the one of this build), TESS_CRASH_MAX_MS the
// longest stretch of play before a kill (default 2000).
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "app/Bot.h"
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

// The chaos bot in a child process, its progress (stderr) on a pipe the test reads.
struct Child {
    pid_t pid = -1;
    int progress = -1;  // read end of the child's stderr
};

Child StartBot(const fs::path& dataDir, std::uint32_t chaosSeed) {
    const char* chosen = std::getenv("TESS_CRASH_GAME");
    const std::string binary = chosen ? chosen : std::string(TESS_BINARY_DIR) + "/bin/tessaroon";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        const std::string dir = dataDir.string();
        const std::string seed = std::to_string(chaosSeed);
        execl(binary.c_str(), binary.c_str(), "--headless", "--bot", "100000", "--chaos", seed.c_str(),
              "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    return {pid, pipeEnds[0]};
}

// Reads what the child wrote so far (so its pipe never fills); true once its progress bar has
// appeared, which it draws when the first level is open.
bool Drain(const Child& child, std::string& seen) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(child.progress, buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.size() > 8192) seen.erase(0, seen.size() - 4096);
    }
    return seen.find("bot [") != std::string::npos;
}

// Waits up to `ms`, reading the child's progress meanwhile; with `untilPlay`, returns as soon as the
// child is in play. True when it is.
bool Watch(const Child& child, std::string& seen, int ms, bool untilPlay) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    bool playing = Drain(child, seen);
    while (!(untilPlay && playing)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) break;
        pollfd fd{child.progress, POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min<long long>(left, 20)));
        playing = Drain(child, seen);
    }
    return playing;
}

// What another connection reads as committed: every stored integer, and the integrity check.
struct Committed {
    std::map<std::string, long long> ints;
    std::string integrity;
    bool any = false;  // the table had rows
    long long Get(const std::string& key) const {
        const auto it = ints.find(key);
        return it == ints.end() ? 0 : it->second;
    }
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
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            seen.any = true;
            if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) continue;
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            seen.ints[key] = sqlite3_column_int64(statement, 1);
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

// Counts that only ever grow: a kill may stop them, never take back what was committed.
const std::vector<std::string> kNeverBack = {
    "UserLevel",           "DailyGameUserLevel",       "DailyTargetUserLevel",
    "WheelTotalCount",     "CompleteDailyPuzzleCount", "FirstEnter",
    Bot::ledgerRewardsKey, Bot::ledgerHintsKey};

// The balance the committed progress accounts for: the start, the inner categories below the level,
// the daily runs finished, and what the bot's ledger says it collected and spent (a hint's spend and
// its entry share a frame, and the bot books a gift only once it is paid). Above it, what a kill can
// catch half-way: an award paid a frame before its progress is stored (an inner category, up to 300;
// a daily run, 50), a wheel gift or a video paid before the bot books it (up to 300 and 150).
struct Balance {
    long long expected, above;
};

Balance Accounted(const LevelSystemInfo& system, const Committed& c) {
    const long long expected = kStartGems + EarnedUpTo(system, c.Get("UserLevel")) +
                               50 * c.Get("CompleteDailyPuzzleCount") + c.Get(Bot::ledgerRewardsKey) -
                               c.Get(Bot::ledgerHintsKey);
    return {expected, 300 + 50 + 300 + 150};
}

TEST(Crash, KilledAtRandomMomentsTheStoreLosesNothingCommitted) {
    LevelSystemInfo system;
    const auto text = engine::Resources::LoadText("LevelInfos/TR");
    ASSERT_TRUE(text);
    ASSERT_TRUE(LevelManager::ReadLevelSystem(*text, system, "level system"));
    long long levelCount = 0;
    for (const Title& title : system.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) levelCount += inner.innerLevelCount;

    test::TempDir temp;
    int generation = 0;
    fs::path dataDir = temp.Path() / "data0";
    const auto file = [&] { return dataDir / "prefs.sqlite3"; };

    std::mt19937 random(20261224);
    const char* maxMs = std::getenv("TESS_CRASH_MAX_MS");
    std::uniform_int_distribution<int> playMs(200, maxMs ? std::max(300, std::atoi(maxMs)) : 2000);
    std::uniform_int_distribution<int> percent(0, 99);
    Committed last;
    long long levels = 0, daily = 0, hintGems = 0, spins = 0;
    int inPlay = 0, inStartUp = 0;
    const int kills = KillsToRun();
    const auto began = std::chrono::steady_clock::now();
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + " of " + std::to_string(kills));
        const Child child = StartBot(dataDir, 1000u + static_cast<std::uint32_t>(round));
        ASSERT_GT(child.pid, 0);
        std::string progress;
        // One kill in ten at a random moment of the start-up (splash, loading, menu), the rest after
        // a random stretch of play from the first level on.
        if (percent(random) < 10) {
            Watch(child, progress, std::uniform_int_distribution<int>(0, 1500)(random), true);
            ++inStartUp;
        } else {
            ASSERT_TRUE(Watch(child, progress, 120000, true)) << "the bot never reached a level";
            Watch(child, progress, playMs(random), false);
            ++inPlay;
        }
        // What a frame has committed by now must survive the kill that follows at once.
        const Committed before = ReadCommitted(file(), false);
        kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        Drain(child, progress);
        close(child.progress);
        // An optimised bot can play a player's last levels within one stretch and end by itself, its
        // game done: that counts as a kill after the end, and the next round starts a new player.
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const Committed after = ReadCommitted(file(), true);
        if (finished) {
            ASSERT_GE(after.Get("UserLevel") + 10, levelCount)
                << "the bot ended by itself before the end of the game: " << progress;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status))
                << "the bot ended by itself with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ": "
                << progress;
        }

        if (!after.any) continue;  // killed before the first commit
        EXPECT_EQ(after.integrity, "ok");
        for (const std::string& key : kNeverBack) {
            EXPECT_GE(after.Get(key), last.Get(key)) << "\"" << key << "\" went backwards";
            EXPECT_GE(after.Get(key), before.Get(key)) << "a committed \"" << key << "\" was lost";
        }
        const Balance balance = Accounted(system, after);
        const long long gems = after.Get("TotalBudget");
        EXPECT_GE(gems, balance.expected) << "gems lost at level " << after.Get("UserLevel")
                                          << ": the progress and the ledger account for " << balance.expected;
        EXPECT_LE(gems, balance.expected + balance.above)
            << "gems paid twice at level " << after.Get("UserLevel")
            << ": the progress and the ledger account for " << balance.expected;
        {
            auto store = engine::PreferenceStore::Open(file());
            EXPECT_EQ(store->GetInt("UserLevel"), after.Get("UserLevel"));
            EXPECT_EQ(store->GetInt("TotalBudget"), gems);
        }
        for (const auto& entry : fs::directory_iterator(dataDir))
            ASSERT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        levels += after.Get("UserLevel") - last.Get("UserLevel");
        daily += after.Get("DailyGameUserLevel") - last.Get("DailyGameUserLevel");
        hintGems += after.Get(Bot::ledgerHintsKey) - last.Get(Bot::ledgerHintsKey);
        spins += after.Get("WheelTotalCount") - last.Get("WheelTotalCount");
        last = after;
        if (::testing::Test::HasFailure()) break;
        // Near the end of the game, go on with a new player so that every kill lands in play.
        if (finished || after.Get("UserLevel") + 10 >= levelCount) {
            dataDir = temp.Path() / ("data" + std::to_string(++generation));
            last = {};
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "crash test: %d kills (%d in play, %d in start-up), %lld classic levels and %lld daily puzzles "
        "played between them, %lld gems of hints bought, %lld wheel spins, %d players, %.0f s\n",
        kills, inPlay, inStartUp, levels, daily, hintGems, spins, generation + 1, seconds);
}

}  // namespace
