#pragma once
// The soak test and throughput benchmark: plays classic levels headless from the progress stored in
// the data folder, by tapping the bubbles that spell each word through the real input, with time
// advanced as fast as the machine allows. With a chaos seed it also leaves levels half-way, pauses,
// and quits and starts again at random moments, checking as it goes that nothing is lost.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "content/LevelSystemInfo.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/store/PreferenceStore.h"

class Bot {
public:
    struct Options {
        int levels = 0;
        std::optional<std::uint32_t> chaos;
        std::filesystem::path dataDir;
        // When set, pictures of the first congratulation and inner-category popup go to
        // "<stem>-congrats.png" and "<stem>-inner-category.png" beside it.
        std::filesystem::path screenshot;
        bool progressBar = true;
    };

    explicit Bot(Options options);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Plays; returns the process exit code (0, or 1 naming the first broken invariant).
    int Run();

    // The bot's own reckoning of the gems that completing `level` pays, from the level system alone:
    // the award of the inner category it finishes (50, 50, 100, 100, ... up to 300), else 0.
    static int InnerCategoryAward(const LevelSystemInfo& levelSystem, int level);

    int CompletedLevels() const { return completed_; }
    double LevelsPerSecond() const { return levelsPerSecond_; }
    const std::string& Failure() const { return failure_; }

private:
    enum class Outcome { Playing, Completed, Left, GameOver, Broken };

    // Opens the store and starts the game as a player does: splash, loading, menu, then play.
    void Start();
    bool OpenFromMenu();
    void Stop();
    void Restart();
    bool Advance(double seconds);
    bool WaitUntil(const std::function<bool()>& ready, double limitSeconds, const std::string& what);
    bool WaitForLevel();
    bool CheckLevelStart();
    bool CheckBooks();
    Outcome PlayLevel();
    bool SpellWord(const std::u16string& word);
    bool TapPiece(const std::u16string& piece);
    Outcome FinishLevel();
    bool MaybeChaosBetweenWords();
    bool LeaveToMenuAndBack();
    void PauseAndResume();
    void Screenshot(const std::string& suffix);
    bool Fail(std::string what);
    void ShowProgress() const;
    std::set<std::u16string> SolvedWords() const;

    Options options_;
    engine::NullAudioBackend audio_;
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::mt19937 chaos_;
    LevelSystemInfo levelSystem_;  // read by the bot itself, to check the game's awards against

    int completed_ = 0;
    int expectedLevel_ = 0;                   // the stored "UserLevel" there must be
    int expectedGems_ = 0;                    // the start balance plus every award paid
    std::set<std::u16string> expectedFound_;  // words that must come back found after a leave or a quit
    std::size_t largestCells_ = 0, largestBubbles_ = 0;
    bool shotCongrats_ = false, shotInner_ = false;
    double levelsPerSecond_ = 0;
    std::string failure_;
    long frames_ = 0;
    int chaosEvents_ = 0;
};

struct AppOptions;
// --bot N [--chaos SEED] [--screenshot FILE]: the data folder and the log as the game sets them up,
// then the bot.
int RunBot(const AppOptions& options);
