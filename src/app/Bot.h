#pragma once
// The soak test and throughput benchmark: plays classic levels headless from the progress stored in
// the data folder, by tapping the bubbles that spell each word through the real input, with time
// advanced as fast as the machine allows. With a chaos seed it also leaves levels half-way, pauses,
// and quits and starts again at random moments, buys hints, plays the daily puzzles and comes back
// on later days, checking as it goes that nothing is lost.
//
// This is the runner: it starts the game through the boot, moves between scenes only by the
// buttons a player presses, and leaves to its parts what can be tried on its own: the taps that
// spell a word (BotSolver), the books it keeps (BotInvariants) and when it disturbs play (BotChaos).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/Boot.h"
#include "app/BotChaos.h"
#include "app/BotInvariants.h"

class WheelController;

class Bot {
public:
    struct Options {
        int levels = 0;
        std::optional<std::uint32_t> chaos;
        // Seeds every generator of the game once, as the run begins (--seed, else the chaos seed).
        std::optional<std::uint32_t> seed;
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

    // What completing `level` pays, as the bot's books reckon it (see BotInvariants).
    static int InnerCategoryAward(const LevelSystemInfo& levelSystem, int level) {
        return BotInvariants::InnerCategoryAward(levelSystem, level);
    }

    int CompletedLevels() const { return completed_; }
    // The store keys of the bot's ledger (see WriteLedger).
    static constexpr const char* ledgerRewardsKey = "BotBookedRewards";
    static constexpr const char* ledgerHintsKey = "BotBookedHints";
    // Of the completed levels, those of the daily run; and the hints bought, of each kind.
    int DailyPuzzles() const { return daily_; }
    int LettersTaken() const { return letters_; }
    int WordsTaken() const { return wordsTaken_; }
    // Free-gems videos played to their end and closed early, and wheel spins bought with a video.
    int VideosWatched() const { return videosWatched_; }
    int VideosClosedEarly() const { return videosClosedEarly_; }
    int WheelSpinsBought() const { return wheelSpinsBought_; }
    double LevelsPerSecond() const { return levelsPerSecond_; }
    const std::string& Failure() const { return failure_; }
    // Fingerprints of where the last run ended: every value of the saved store, and the state of the
    // last frame as the driver describes it. A seeded run gives the same two every time.
    std::uint64_t StoreHash() const { return storeHash_; }
    std::uint64_t FrameHash() const { return frameHash_; }

private:
    enum class Outcome { Playing, Completed, Left, GameOver, Broken };
    enum class Mode { Classic, Daily };

    // Boots the game as a player starts it: splash, loading, menu, then play.
    void Start();
    bool OpenFromMenu();
    void Stop();
    void Restart();
    engine::Runtime& Game() { return boot_->Runtime(); }
    void Advance(double seconds);
    bool WaitUntil(const std::function<bool()>& ready, double limitSeconds, const std::string& what);
    bool WaitForLevel();
    BotInvariants::Books Books();
    bool CheckBooks();
    bool CheckLevelStart();
    Outcome PlayLevel();
    // A new player's first levels are the lessons; nothing while the stored stage says they are done.
    std::optional<Outcome> FollowLessons();
    bool SpellWord(const std::u16string& word);
    bool TapPiece(const std::u16string& piece);
    Outcome FinishLevel();
    bool MaybeChaosBetweenWords();
    // A video from the free-gems button, watched to the end or closed early, as the chaos decides.
    bool MaybeWatchVideo();
    bool MaybeBuyWheelSpin(WheelController& wheel);
    bool PlayVideo(bool toTheEnd);
    // Closes a full-screen ad that covers the game, as a player would, once it can be closed.
    bool DismissAds();
    bool TakeALetter();
    bool TakeAWord();
    // From the menu into the mode the bot plays next (the daily puzzles while they wait, by chance).
    bool EnterPlay();
    // The daily run's popup: back to the menu, and on with classic play.
    bool DailyRunDone();
    // What the bot booked itself (rewards it collected, hints it bought) goes into the store before
    // the next frame, so it is committed with the balance it changed: a test that kills the game can
    // reckon the balance from what was committed.
    void WriteLedger();
    bool LeaveToMenuAndBack();
    bool SpinTheWheel();
    bool CollectAwards();
    void PauseAndResume();
    bool PressButton(const char* path, const std::string& invariant);
    bool Active(const char* path);
    void Screenshot(const std::string& suffix);
    bool Fail(std::string what);
    // True when nothing broke, else records the broken invariant.
    bool Holds(const std::optional<std::string>& broken) { return broken ? Fail(*broken) : true; }
    void ShowProgress() const;
    std::set<std::u16string> SolvedWords();

    Options options_;
    std::unique_ptr<Boot> boot_;
    BotChaos chaos_;
    BotInvariants books_;
    bool seeded_ = false;   // the seed goes in once per run; a restart keeps drawing from it
    bool started_ = false;  // the books have begun, so a later start is a return to the game
    Mode mode_ = Mode::Classic;
    engine::Date day_{2026, 1, 1};                           // the calendar date of the current start
    bool ledgerOpen_ = false;                                // the stored ledger has been read
    long long ledgerBaseRewards_ = 0, ledgerBaseHints_ = 0;  // as stored when the run began
    long long ledgerRewards_ = -1, ledgerHints_ = -1;        // as last written

    int completed_ = 0, daily_ = 0, letters_ = 0, wordsTaken_ = 0;
    int videosWatched_ = 0, videosClosedEarly_ = 0, wheelSpinsBought_ = 0;
    bool shotCongrats_ = false, shotInner_ = false;
    bool shotInterstitial_ = false, shotVideo_ = false, shotWheelOffer_ = false, shotRefusedHint_ = false;
    double levelsPerSecond_ = 0;
    std::string failure_;
    long frames_ = 0;
    std::uint64_t storeHash_ = 0, frameHash_ = 0;
};

struct AppOptions;
// --bot N [--chaos SEED] [--seed N] [--screenshot FILE], with the data folder and the log that the
// app has opened.
int RunBot(const AppOptions& options, const std::filesystem::path& dataDir);
