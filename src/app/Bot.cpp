#include "app/Bot.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include <spdlog/spdlog.h>

#include "app/AppOptions.h"
#include "platform/qa/DriverHooks.h"
#include "app/SimulatedInput.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/CreateWordObjects.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/ContentLanguage.h"
#include "economy/BudgetManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Animator.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"
#include "platform/data/Text.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/services/Paths.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "scenes/Scenes.h"
#include "scenes/SplashSceneBuilder.h"

using engine::PlayerPrefs;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLevelLimit = 20.0;  // seconds of game time for a level to open, or a word to finish
constexpr double kStartLimit = 30.0;  // seconds of game time from the splash to the menu

constexpr const char* kPlayButton = "Canvas/PlayButton";
constexpr const char* kHomeButton = "Canvas/UpperInfoPanel/HomeButton";

// Paths of the celebration screens, as the game scene authors them.
constexpr const char* kInnerPopup = "CelebrationCanvas/InnerCategoryPopup";
constexpr const char* kInnerContinue = "CelebrationCanvas/InnerCategoryPopup/Card/ContinueButton";
constexpr const char* kTitlePopup = "CelebrationCanvas/CategoryPopup";
constexpr const char* kTitleContinue = "CelebrationCanvas/CategoryPopup/Card/ContinueButton";
constexpr const char* kGameOver = "CelebrationCanvas/GameOverPopup";
constexpr const char* kCongrats = "CelebrationCanvas/CongratsPopup";

std::string Utf8(const std::u16string& s) {
    return engine::Utf16ToUtf8(s);
}

}  // namespace

Bot::Bot(Options options) : options_(std::move(options)), chaos_(options_.chaos.value_or(0)) {}

Bot::~Bot() {
    Stop();
}

void Bot::Start() {
    store_ = engine::PreferenceStore::Open(options_.dataDir / "prefs.sqlite3");
    engine::PlayerPrefs::SetStore(store_.get());
    runtime_ = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
    engine::TweenManager::Of(*runtime_);
    engine::Audio::SetBackend(&audio_);
    runtime_->endOfFrame.Add(this, [this] { store_->Commit(); });
    RegisterAllScenes(*runtime_);
    // The awards are checked against the level system as the bot reads it, not as the game does.
    const std::string path = "LevelInfos/" + ContentLanguage::Code();
    const auto text = engine::Resources::LoadText(path);
    levelSystem_ = LevelSystemInfo{};
    if (!text || !engine::FromJson(*text, levelSystem_, "level system " + path))
        Fail("the level system " + path + " can be read");
    GameController::gameMode = GameMode::Classic;
    runtime_->LoadImmediately(SplashSceneBuilder::sceneName);
    OpenFromMenu();
}

// From wherever the run stands to the menu (the splash and loading screens on a start), then the
// menu's play button, as a player opens classic play.
bool Bot::OpenFromMenu() {
    if (!WaitUntil(
            [this] {
                return runtime_->ActiveSceneName() == Constants::mainSceneName && !runtime_->IsLoadPending();
            },
            kStartLimit, "reaching the menu"))
        return false;
    Advance(kFrame * 2);  // the menu's components have started
    engine::SceneObject* play = runtime_->FindObject(kPlayButton);
    const InputResult pressed = play ? SimulatedInput::Press(*play) : InputResult{false, "no play button"};
    if (!pressed.ok) return Fail("the menu's play button opens classic play: " + pressed.detail);
    return WaitUntil([this] { return runtime_->ActiveSceneName() == Constants::gameSceneName; }, kLevelLimit,
                     "the play button opening the game scene");
}

int Bot::InnerCategoryAward(const LevelSystemInfo& levelSystem, int level) {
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

// As the process ends: the quit hooks (which save the level in progress), then the store to disk.
void Bot::Stop() {
    if (!runtime_) return;
    runtime_->SendApplicationQuit();
    store_->Save();
    runtime_->endOfFrame.Remove(this);
    runtime_.reset();
    engine::PlayerPrefs::SetStore(nullptr);
    engine::Audio::SetBackend(nullptr);
    store_.reset();
}

void Bot::Restart() {
    Stop();
    Start();
}

bool Bot::Fail(std::string what) {
    if (failure_.empty()) failure_ = std::move(what);
    return false;
}

bool Bot::Advance(double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
    runtime_->AdvanceFrames(frames, kFrame);
    frames_ += frames;
    return true;
}

bool Bot::WaitUntil(const std::function<bool()>& ready, double limitSeconds, const std::string& what) {
    for (double waited = 0; waited < limitSeconds; waited += kFrame) {
        if (ready()) return true;
        Advance(kFrame);
    }
    return Fail(what + " did not happen within " + std::to_string(static_cast<int>(limitSeconds)) + " s");
}

std::set<std::u16string> Bot::SolvedWords() const {
    std::set<std::u16string> out;
    if (auto* grid = runtime_->FindInActiveScene<CreateWordObjects>())
        for (const auto& [text, word] : grid->containerWithNameDictionary)
            if (word->isSolved) out.insert(text);
    return out;
}

// The level is open when its bubbles have grown in and the input is free, or when a popup stands
// in for it (every level done).
bool Bot::WaitForLevel() {
    return WaitUntil(
        [this] {
            if (engine::SceneObject* over = runtime_->FindObject(kGameOver); over && over->ActiveSelf())
                return true;
            auto* grid = runtime_->FindInActiveScene<CreateWordObjects>();
            auto* input = runtime_->FindInActiveScene<InputManager>();
            if (!grid || !input || grid->containerWithNameDictionary.empty() || input->isAnimationPlay)
                return false;
            auto& tweens = engine::TweenManager::Of(*runtime_);
            for (auto* bubble : runtime_->FindAllInActiveScene<CircleWordObjectOnClick>())
                if (bubble->middlePoint &&
                    (bubble->GetTransform().localScale.x <= 0 || tweens.IsTweening(&bubble->GetTransform())))
                    return false;
            return true;
        },
        kLevelLimit, "the level opening");
}

bool Bot::CheckBooks() {
    const int level = PlayerPrefs::GetInt(Constants::userLevel);
    int levelCount = 0;
    for (const Title& title : levelSystem_.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) levelCount += inner.innerLevelCount;
    if (level > levelCount)
        return Fail("\"UserLevel\" never exceeds the level count: it is " + std::to_string(level) + " of " +
                    std::to_string(levelCount) + " levels");
    if (level != expectedLevel_)
        return Fail("\"UserLevel\" rises by exactly one per completed level: it is " + std::to_string(level) +
                    ", expected " + std::to_string(expectedLevel_) + " after " + std::to_string(completed_) +
                    " levels");
    const int stored = PlayerPrefs::GetInt(Constants::totalBudget);
    const int held = BudgetManager::instance ? BudgetManager::instance->targetBudget : stored;
    if (stored != expectedGems_ || held != expectedGems_)
        return Fail("the gem balance equals the start balance plus every award paid: stored " +
                    std::to_string(stored) + ", shown " + std::to_string(held) + ", expected " +
                    std::to_string(expectedGems_));
    return true;
}

bool Bot::CheckLevelStart() {
    if (!CheckBooks()) return false;
    const int level = PlayerPrefs::GetInt(Constants::userLevel);
    const auto solved = SolvedWords();
    for (const auto& word : expectedFound_)
        if (!solved.count(word))
            return Fail("a level left half-played comes back with its found words: \"" + Utf8(word) +
                        "\" of level " + std::to_string(level) + " came back unfound");
    expectedFound_.clear();
    if (auto* pool = GameObjectPool::instance) {
        std::size_t cells = 0;
        if (auto* grid = runtime_->FindInActiveScene<CreateWordObjects>())
            for (const auto& [text, word] : grid->containerWithNameDictionary)
                cells += word->containerWordCellsList.size();
        largestCells_ = std::max(largestCells_, cells);
        largestBubbles_ = std::max(largestBubbles_, pool->usedCircleWordobjectsList.size());
        const std::size_t pooledCells =
            pool->unusedSquareWordObjectsList.size() + pool->usedSquareWordObjectsList.size();
        const std::size_t pooledBubbles =
            pool->unusedCircleWordobjectsList.size() + pool->usedCircleWordobjectsList.size();
        if (pooledCells > largestCells_ || pooledBubbles > largestBubbles_)
            return Fail("the pool never grows past the largest board: it holds " +
                        std::to_string(pooledCells) + " cells and " + std::to_string(pooledBubbles) +
                        " bubbles, the largest board needed " + std::to_string(largestCells_) + " and " +
                        std::to_string(largestBubbles_));
    }
    return true;
}

bool Bot::TapPiece(const std::u16string& piece) {
    auto* input = runtime_->FindInActiveScene<InputManager>();
    for (int attempt = 0; attempt < 600; ++attempt) {
        for (auto* bubble : runtime_->FindAllInActiveScene<CircleWordObjectOnClick>()) {
            if (!bubble->middlePoint || bubble->isClicked || bubble->text != piece) continue;
            if (bubble->animator && bubble->animator->GetBool("Boom")) continue;
            // Bubbles drift over each other: tap only where this one is on top, as a finger would aim.
            const engine::Vec3 at = bubble->GetTransform().GetPosition();
            if (engine::Physics2D::OverlapPoint(*runtime_, at) != &bubble->Owner()) continue;
            const std::size_t before = input->clickedCircleList.size();
            InputResult tap = SimulatedInput::Tap(*runtime_, bubble->Owner());
            if (tap.ok && (bubble->isClicked || input->clickedCircleList.size() != before)) return true;
        }
        Advance(kFrame * 2);
    }
    return Fail("every piece of a word can be tapped: no free bubble \"" + Utf8(piece) +
                "\" could be reached");
}

namespace {

// A way to spell `word` from the pieces on the board whose every in-between text is no word of the
// level: the game matches the input after each tap, so passing through another word's text would
// take the bubbles away as that word. Own pieces first, as they were cut for this word.
bool Route(const std::u16string& word, std::size_t at, std::multiset<std::u16string>& free,
           const std::set<std::u16string>& words, std::vector<std::u16string>& route) {
    if (at == word.size()) return true;
    if (at > 0 && words.count(word.substr(0, at))) return false;
    for (auto it = free.begin(); it != free.end(); it = free.upper_bound(*it)) {
        const std::u16string piece = *it;
        if (word.compare(at, piece.size(), piece) != 0) continue;
        free.erase(free.find(piece));
        route.push_back(piece);
        if (Route(word, at + piece.size(), free, words, route)) return true;
        route.pop_back();
        free.insert(piece);
    }
    return false;
}

}  // namespace

bool Bot::SpellWord(const std::u16string& text) {
    auto* grid = runtime_->FindInActiveScene<CreateWordObjects>();
    WordContainerData* word = grid ? grid->FindWord(text) : nullptr;
    if (!word) return Fail("the word \"" + Utf8(text) + "\" is on the grid");
    if (word->syllableList.empty()) return Fail("the unfound word \"" + Utf8(text) + "\" has bubble pieces");
    std::set<std::u16string> words;
    for (const auto& [other, data] : grid->containerWithNameDictionary)
        if (other != text) words.insert(other);
    std::vector<std::u16string> route = word->syllableList;
    bool clear = true;
    std::u16string typed;
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
        if (words.count(typed += route[i])) clear = false;
    if (!clear) {
        std::multiset<std::u16string> free;
        for (auto* bubble : runtime_->FindAllInActiveScene<CircleWordObjectOnClick>())
            if (bubble->middlePoint && !bubble->isClicked) free.insert(bubble->text);
        route.clear();
        if (!Route(text, 0, free, words, route))
            return Fail("every level can be finished by tapping: on level index " +
                        std::to_string(PlayerPrefs::GetInt(Constants::userLevel)) + " every way to spell \"" +
                        Utf8(text) + "\" from the bubbles passes through another word of the level");
    }
    for (const auto& piece : route)
        if (!TapPiece(piece)) return false;
    return true;
}

// Home, then play again: the game scene's one way to the menu and back, as the player takes it.
bool Bot::LeaveToMenuAndBack() {
    expectedFound_ = SolvedWords();
    engine::SceneObject* home = runtime_->FindObject(kHomeButton);
    const InputResult pressed = home ? SimulatedInput::Press(*home) : InputResult{false, "no home button"};
    if (!pressed.ok) return Fail("the game scene's home button leads to the menu: " + pressed.detail);
    return OpenFromMenu();
}

void Bot::PauseAndResume() {
    runtime_->SendApplicationPause(true);
    Advance(kFrame);
    runtime_->SendApplicationPause(false);
}

// Returns false when the level was left (it opens again and is played on from where it stood).
bool Bot::MaybeChaosBetweenWords() {
    if (!options_.chaos) return true;
    const double roll = std::uniform_real_distribution<double>(0, 1)(chaos_);
    if (roll < 0.07) {
        ++chaosEvents_;
        LeaveToMenuAndBack();
        return false;
    }
    if (roll < 0.12) {
        ++chaosEvents_;
        const auto before = SolvedWords();
        PauseAndResume();
        if (SolvedWords() != before) Fail("a pause changes nothing on the board");
        return true;
    }
    if (roll < 0.17) {
        ++chaosEvents_;
        expectedFound_ = SolvedWords();
        Restart();
        return false;
    }
    return true;
}

void Bot::Screenshot(const std::string& suffix) {
    if (options_.screenshot.empty()) return;
    engine::OffscreenRenderer shot(1080, 1920);
    if (!shot.Ok()) return;
    shot.DrawFrame(*runtime_);
    auto file = options_.screenshot;
    file.replace_filename(file.stem().string() + "-" + suffix + ".png");
    if (shot.SaveScreenshot(file)) std::cerr << "\nbot: wrote " << file.string() << "\n";
}

Bot::Outcome Bot::FinishLevel() {
    // The rules of the game, not what the screens show: one level up, and the inner category's award
    // when this level finishes one.
    expectedGems_ += InnerCategoryAward(levelSystem_, expectedLevel_);
    expectedLevel_ += 1;
    expectedFound_.clear();

    const auto* scene = runtime_->ActiveScene();
    bool reloaded = false;
    bool pressedInner = false, pressedTitle = false;
    double congratsShown = -1;
    for (double waited = 0; waited < kLevelLimit; waited += kFrame) {
        if (runtime_->ActiveScene() != scene) {
            reloaded = true;
            break;
        }
        auto active = [this](const char* path) {
            engine::SceneObject* o = runtime_->FindObject(path);
            return o && o->ActiveSelf();
        };
        if (active(kGameOver)) {
            ++completed_;  // the last level of the game, completed
            return Outcome::GameOver;
        }
        if (active(kCongrats)) {
            if (congratsShown < 0) congratsShown = waited;
            if (!shotCongrats_ && waited - congratsShown > 1.1) {
                shotCongrats_ = true;
                Screenshot("congrats");
            }
            if (options_.chaos && waited - congratsShown > 0.6 &&
                waited - congratsShown < 0.6 + kFrame * 1.5 &&
                std::uniform_real_distribution<double>(0, 1)(chaos_) < 0.1) {
                ++chaosEvents_;
                Restart();  // quit while the celebration runs: the level is already counted
                return Outcome::Completed;
            }
        }
        if (active(kInnerPopup) && !pressedInner && waited > 2.5) {
            if (!shotInner_ && waited > 4.6) {  // the bar has filled and the award shows
                shotInner_ = true;
                Screenshot("inner-category");
            }
            if (shotInner_ || options_.screenshot.empty()) {
                if (options_.chaos && std::uniform_real_distribution<double>(0, 1)(chaos_) < 0.2) {
                    ++chaosEvents_;
                    Restart();  // quit on the popup: the award is paid, the next start opens the next level
                    return Outcome::Completed;
                }
                engine::SceneObject* button = runtime_->FindObject(kInnerContinue);
                if (!button || !SimulatedInput::Press(*button).ok) {
                    Fail("the inner-category popup's continue button can be pressed");
                    return Outcome::Broken;
                }
                pressedInner = true;
            }
        }
        if (active(kTitlePopup) && !pressedTitle && waited > 0.8) {
            engine::SceneObject* button = runtime_->FindObject(kTitleContinue);
            if (!button || !SimulatedInput::Press(*button).ok) {
                Fail("the title-complete popup's continue button can be pressed");
                return Outcome::Broken;
            }
            pressedTitle = true;
        }
        Advance(kFrame);
    }
    if (!reloaded) {
        Fail("a completed level leads to the next one");
        return Outcome::Broken;
    }
    return Outcome::Completed;
}

Bot::Outcome Bot::PlayLevel() {
    if (!WaitForLevel() || !CheckLevelStart()) return Outcome::Broken;
    if (engine::SceneObject* over = runtime_->FindObject(kGameOver); over && over->ActiveSelf())
        return Outcome::GameOver;
    auto* grid = runtime_->FindInActiveScene<CreateWordObjects>();
    std::vector<std::u16string> words;
    for (const auto& [text, word] : grid->containerWithNameDictionary)
        if (!word->isSolved) words.push_back(text);
    if (words.empty()) return Outcome::Left;  // restored fully solved: the controller moves on by itself
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool last = i + 1 == words.size();
        if (!MaybeChaosBetweenWords()) return Outcome::Left;
        if (!failure_.empty()) return Outcome::Broken;
        if (!SpellWord(words[i])) return Outcome::Broken;
        if (last) return FinishLevel();
        auto* input = runtime_->FindInActiveScene<InputManager>();
        if (!WaitUntil([input] { return !input->isAnimationPlay; }, kLevelLimit, "finishing a found word"))
            return Outcome::Broken;
    }
    return Outcome::Broken;
}

void Bot::ShowProgress() const {
    if (!options_.progressBar) return;
    constexpr int kWidth = 30;
    const int done = options_.levels > 0 ? completed_ * kWidth / options_.levels : kWidth;
    std::cerr << "\rbot [" << std::string(static_cast<std::size_t>(done), '#')
              << std::string(static_cast<std::size_t>(kWidth - done), '.') << "] " << completed_ << "/"
              << options_.levels << " levels" << std::flush;
}

int Bot::Run() {
    Start();
    // Lessons are the tutorial's own business; the bot plays the levels after them.
    if (PlayerPrefs::GetInt(Constants::tutorial) < 3) {
        PlayerPrefs::SetInt(Constants::tutorial, 3);
        Restart();
    }
    expectedLevel_ = PlayerPrefs::GetInt(Constants::userLevel);
    expectedGems_ = PlayerPrefs::GetInt(Constants::totalBudget);
    const auto began = std::chrono::steady_clock::now();
    bool gameOver = false;
    ShowProgress();
    while (completed_ < options_.levels && failure_.empty()) {
        const Outcome outcome = PlayLevel();
        if (outcome == Outcome::Completed) {
            ++completed_;
            ShowProgress();
        } else if (outcome == Outcome::GameOver) {
            gameOver = true;
            ShowProgress();
            CheckBooks();  // the last level's progress and award stand too
            break;
        } else if (outcome == Outcome::Broken) {
            break;
        }
    }
    // The last level's reload must also keep the books.
    if (failure_.empty() && !gameOver && WaitForLevel()) CheckLevelStart();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    levelsPerSecond_ = seconds > 0 ? completed_ / seconds : 0;
    if (options_.progressBar) std::cerr << "\n";
    Stop();
    if (!failure_.empty()) {
        std::cerr << "bot: broken invariant: " << failure_ << "\n";
        return 1;
    }
    std::cout << "bot: " << completed_ << " levels in " << seconds << " s (" << levelsPerSecond_
              << " levels/s, " << frames_ << " frames";
    if (options_.chaos) std::cout << ", " << chaosEvents_ << " chaos events";
    std::cout << ")" << (gameOver ? "; every level is done" : "") << "\n";
    return 0;
}

int RunBot(const AppOptions& options) {
    std::filesystem::path dataDir = options.dataDir.empty() ? engine::Paths::DataFolder() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::Log::Init(dataDir, false);  // diagnostics to the file: the console shows the progress
    if (options.seed) engine::DriverHooks::Seed(*options.seed);
    if (options.chaos) engine::DriverHooks::Seed(*options.chaos);
    Bot::Options bot;
    bot.levels = *options.bot;
    bot.chaos = options.chaos;
    bot.dataDir = dataDir;
    bot.screenshot = options.screenshot;
    return Bot(bot).Run();
}
