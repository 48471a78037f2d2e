#include "app/Bot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/AppOptions.h"
#include "app/BotSolver.h"
#include "app/Driver.h"
#include "app/SimulatedInput.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/CreateWordObjects.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/ContentLanguage.h"
#include "economy/BudgetManager.h"
#include "platform/core/Animator.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"
#include "platform/data/Text.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementObject.h"
#include "rewards/AchievementsPanel.h"
#include "rewards/WatchRewardedVideo.h"
#include "rewards/WheelController.h"
#include "rewards/WheelGift.h"
#include "scenes/SplashSceneBuilder.h"

using engine::PlayerPrefs;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLevelLimit = 20.0;  // seconds of game time for a level to open, or a word to finish
constexpr double kStartLimit = 30.0;  // seconds of game time from the splash to the menu

constexpr const char* kPlayButton = "Canvas/PlayButton";
constexpr const char* kHomeButton = "Canvas/UpperInfoPanel/HomeButton";
constexpr const char* kDailyHomeButton = "Canvas/DailyUpperInfoPanel/HomeButton";
constexpr const char* kTurnButton = "PanelCanvas/WheelPanel/TurnButton";

// Paths of the celebration screens, as the game scene authors them.
constexpr const char* kInnerPopup = "CelebrationCanvas/InnerCategoryPopup";
constexpr const char* kInnerContinue = "CelebrationCanvas/InnerCategoryPopup/Card/ContinueButton";
constexpr const char* kTitlePopup = "CelebrationCanvas/CategoryPopup";
constexpr const char* kTitleContinue = "CelebrationCanvas/CategoryPopup/Card/ContinueButton";
constexpr const char* kGameOver = "CelebrationCanvas/GameOverPopup";
constexpr const char* kTakeALetter = "Canvas/HintBar/Buttons/TakeALetterButton";
constexpr const char* kTakeAWord = "Canvas/HintBar/Buttons/TakeAWordButton";
constexpr double kLessonLimit = 30.0;  // seconds of game time for a lesson to reach its end
constexpr const char* kCongrats = "CelebrationCanvas/CongratsPopup";
constexpr const char* kDailyButton = "Canvas/DailyButton";
constexpr const char* kDailyPopup = "CelebrationCanvas/DailyGamePopup";
constexpr const char* kDailyMenu = "CelebrationCanvas/DailyGamePopup/Card/MenuButton";
constexpr const char* kVideoButton = "Canvas/HintBar/RewardedVideoButton";
constexpr const char* kInterstitialClose = "AdCanvas/AdInterstitial/AdCloseButton";
constexpr const char* kVideoClose = "AdCanvas/AdRewardedVideo/AdCloseButton";
// Short ads that mostly fill, so a chaos run meets many of them.
constexpr engine::LocalAdSettings kChaosAds{
    .fillRate = 0.8, .loadSeconds = 0.5, .videoSeconds = 3, .closeAfterSeconds = 0.5, .seed = 7};

engine::LocalAdNetwork* LocalAds() {
    return dynamic_cast<engine::LocalAdNetwork*>(&engine::Services::Ads());
}

// The gift of the slice the disc stopped at: the disc turned by a slice's centre angle puts that
// slice under the pin.
int GiftUnderThePin(const WheelController& wheel) {
    const std::size_t slices = wheel.innerWheel->ChildCount();
    if (slices == 0) return 0;
    const float step = 360.0f / static_cast<float>(slices);
    float at = std::fmod(wheel.innerWheel->GetRotation(), 360.0f);
    if (at < 0) at += 360.0f;
    const auto index = static_cast<std::size_t>(std::lround((at - step / 2) / step)) % slices;
    const auto* gift = wheel.innerWheel->GetChild(index)->Owner().Get<WheelGift>();
    return gift ? std::atoi(gift->innerGift.c_str()) : 0;
}

// The day after `date`, across months and years.
engine::Date NextDay(engine::Date date) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    const int last = kDays[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
    if (++date.day > last) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

std::string Utf8(const std::u16string& s) {
    return engine::Utf16ToUtf8(s);
}

// FNV-1a: a fingerprint that stays the same from run to run and build to build.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string StoreText(const engine::PreferenceStore& store) {
    std::string text;
    for (const std::string& key : store.Keys()) {
        text += key;
        if (store.GetInt(key, 0) == store.GetInt(key, 1))
            text += "=i" + std::to_string(store.GetInt(key));
        else if (store.GetFloat(key, 0.0f) == store.GetFloat(key, 1.0f))
            text += "=f" + std::to_string(store.GetFloat(key));
        else
            text += "=s" + store.GetString(key);
        text += '\n';
    }
    return text;
}

// The level's words not found yet, in the grid's order.
std::vector<std::u16string> UnsolvedWords(const CreateWordObjects* grid) {
    std::vector<std::u16string> words;
    if (grid)
        for (const auto& [text, word] : grid->wordContainers)
            if (!word->isSolved) words.push_back(text);
    return words;
}

// Letter cells shown on the grid: those of found words and those that hints revealed.
std::size_t ShownCells(const CreateWordObjects& grid) {
    std::size_t shown = 0;
    for (const auto& [text, word] : grid.wordContainers)
        shown += word->containerWordCellsList.size() - word->GetUnsolvedWordCells().size();
    return shown;
}

}  // namespace

Bot::Bot(Options options) : options_(std::move(options)), chaos_(options_.chaos) {}

Bot::~Bot() {
    Stop();
}

void Bot::Start() {
    boot_ = std::make_unique<Boot>(BootOptions{
        .storeFile = options_.dataDir / "prefs.sqlite3",
        .manualClock = true,
        // The chaos run meets ads as a player does: interstitials to close and videos to watch.
        .localAds = chaos_.On() ? std::optional(kChaosAds) : std::nullopt,
        .seed = seeded_ ? std::nullopt : options_.seed,
    });
    seeded_ = true;
    // Every start plays on the bot's calendar: a return on a later day runs the daily rollover.
    if (auto* clock = boot_->Loop().GetManualClock()) clock->SetDate(day_);
    if (started_) books_.GameStartsOn(day_.DayOfYear());
    if (!ledgerOpen_) {
        ledgerOpen_ = true;
        ledgerBaseRewards_ = boot_->Store().GetInt(ledgerRewardsKey);
        ledgerBaseHints_ = boot_->Store().GetInt(ledgerHintsKey);
    }
    // The awards are checked against the level system as the bot reads it, not as the game does.
    const std::string path = "LevelInfos/" + ContentLanguage::Code();
    const auto text = engine::Resources::LoadText(path);
    LevelSystemInfo levelSystem;
    if (!text || !engine::FromJson(*text, levelSystem, "level system " + path))
        Fail("the level system " + path + " can be read");
    books_.SetLevelSystem(std::move(levelSystem));
    boot_->Start(SplashSceneBuilder::sceneName);
    OpenFromMenu();
}

// From wherever the run stands to the menu (the splash and loading screens on a start), then the
// menu's play button, as a player opens classic play.
bool Bot::OpenFromMenu() {
    if (!WaitUntil(
            [this] {
                return Game().ActiveSceneName() == Constants::mainSceneName && !Game().IsLoadPending();
            },
            kStartLimit, "reaching the menu"))
        return false;
    Advance(kFrame * 2);  // the menu's components have started
    if (!SpinTheWheel() || !CollectAwards()) return false;
    return EnterPlay();
}

// Classic play by the play button; with chaos, the daily puzzles by theirs while the day's run has
// some left (a run left half-way is taken up again). A change of mode opens another level, so the
// words found on the one left are not looked for.
bool Bot::EnterPlay() {
    const bool dailyWaits =
        chaos_.On() && started_ && PlayerPrefs::GetInt(Constants::tutorial) >= 3 && books_.DailyOpen();
    const Mode next =
        dailyWaits && (mode_ == Mode::Daily || chaos_.PlayDaily()) ? Mode::Daily : Mode::Classic;
    if (next != mode_) books_.LeftWith({});
    mode_ = next;
    if (mode_ == Mode::Daily) {
        if (!PressButton(kDailyButton, "the menu's daily button opens the day's puzzles while some wait"))
            return false;
    } else if (!PressButton(kPlayButton, "the menu's play button opens classic play")) {
        return false;
    }
    return WaitUntil([this] { return Game().ActiveSceneName() == Constants::gameSceneName; }, kLevelLimit,
                     "the play button opening the game scene");
}

// As the process ends: the quit hooks (which save the level in progress), then the store to disk.
void Bot::Stop() {
    if (!boot_) return;
    boot_->Quit();
    storeHash_ = Fingerprint(StoreText(boot_->Store()));
    boot_.reset();
}

void Bot::Restart() {
    Stop();
    if (chaos_.NextDay()) {
        day_ = NextDay(day_);
        if (mode_ == Mode::Daily) books_.LeftWith({});  // the rollover skips the puzzle left half-way
    }
    Start();
}

void Bot::WriteLedger() {
    if (!ledgerOpen_ || !boot_) return;
    const long long rewards = ledgerBaseRewards_ + books_.BookedRewards();
    const long long hints = ledgerBaseHints_ + books_.BookedHints();
    if (rewards != ledgerRewards_) PlayerPrefs::SetInt(ledgerRewardsKey, static_cast<int>(rewards));
    if (hints != ledgerHints_) PlayerPrefs::SetInt(ledgerHintsKey, static_cast<int>(hints));
    ledgerRewards_ = rewards;
    ledgerHints_ = hints;
}

bool Bot::Fail(std::string what) {
    if (failure_.empty()) failure_ = std::move(what);
    return false;
}

void Bot::Advance(double seconds) {
    WriteLedger();  // committed by the frame that follows, with whatever the last press changed
    const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
    boot_->Loop().AdvanceFrames(frames, kFrame);
    frames_ += frames;
}

bool Bot::WaitUntil(const std::function<bool()>& ready, double limitSeconds, const std::string& what) {
    for (double waited = 0; waited < limitSeconds; waited += kFrame) {
        if (ready()) return true;
        Advance(kFrame);
    }
    return Fail(what + " did not happen within " + std::to_string(static_cast<int>(limitSeconds)) + " s");
}

bool Bot::Active(const char* path) {
    engine::SceneObject* o = Game().FindObject(path);
    return o && o->ActiveSelf();
}

// A press as the UI makes it; a button that is missing or refuses breaks the named invariant.
bool Bot::PressButton(const char* path, const std::string& invariant) {
    if (!DismissAds()) return false;
    engine::SceneObject* button = Game().FindObject(path);
    const InputResult pressed =
        button ? SimulatedInput::Press(*button) : InputResult{false, "no such button"};
    if (!pressed.ok) return Fail(invariant + ": " + pressed.detail);
    return true;
}

std::set<std::u16string> Bot::SolvedWords() {
    std::set<std::u16string> out;
    if (auto* grid = Game().FindInActiveScene<CreateWordObjects>())
        for (const auto& [text, word] : grid->wordContainers)
            if (word->isSolved) out.insert(text);
    return out;
}

// The level is open when its bubbles have grown in and the input is free, or when a popup stands
// in for it (every level done).
bool Bot::WaitForLevel() {
    return WaitUntil(
        [this] {
            if (Active(kGameOver)) return true;
            auto* grid = Game().FindInActiveScene<CreateWordObjects>();
            auto* input = Game().FindInActiveScene<InputManager>();
            if (!grid || !input || grid->wordContainers.empty()) return false;
            // A lesson holds the input until it is done with the level; its board is open all the same.
            if (input->isAnimationPlay && PlayerPrefs::GetInt(Constants::tutorial) >= 3) return false;
            auto& tweens = engine::TweenManager::Of(Game());
            for (auto* bubble : Game().FindAllInActiveScene<CircleWordObjectOnClick>())
                if (bubble->middlePoint &&
                    (bubble->GetTransform().localScale.x <= 0 || tweens.IsTweening(&bubble->GetTransform())))
                    return false;
            return true;
        },
        kLevelLimit, "the level opening");
}

BotInvariants::Books Bot::Books() {
    BotInvariants::Books now;
    now.storedLevel = PlayerPrefs::GetInt(Constants::userLevel);
    now.storedGems = PlayerPrefs::GetInt(Constants::totalBudget);
    now.shownGems = BudgetManager::instance ? BudgetManager::instance->targetBudget : now.storedGems;
    now.storedDailyLevel = PlayerPrefs::GetInt(Constants::dailyGameLevel);
    now.storedDailyTarget = PlayerPrefs::GetInt(Constants::dailyTargetLevel);
    return now;
}

bool Bot::CheckBooks() {
    return Holds(books_.CheckBooks(Books(), completed_));
}

bool Bot::CheckLevelStart() {
    BotInvariants::Board board;
    board.solvedWords = SolvedWords();
    if (auto* pool = GameObjectPool::instance) {
        board.hasPool = true;
        if (auto* grid = Game().FindInActiveScene<CreateWordObjects>())
            for (const auto& [text, word] : grid->wordContainers)
                board.cells += word->containerWordCellsList.size();
        board.usedBubbles = pool->usedCircleWordObjectsList.size();
        board.pooledCells = pool->unusedSquareWordObjectsList.size() + pool->usedSquareWordObjectsList.size();
        board.pooledBubbles =
            pool->unusedCircleWordObjectsList.size() + pool->usedCircleWordObjectsList.size();
    }
    return Holds(books_.CheckLevelStart(Books(), completed_, board));
}

bool Bot::DismissAds() {
    engine::LocalAdNetwork* ads = LocalAds();
    if (!ads || ads->Presenting() == engine::LocalAdNetwork::Presentation::None) return true;
    if (!WaitUntil([ads] { return ads->CanClose(); }, kLevelLimit, "an ad's close button showing"))
        return false;
    const bool video = ads->Presenting() == engine::LocalAdNetwork::Presentation::RewardedVideo;
    if (!video && !shotInterstitial_) {
        shotInterstitial_ = true;
        Screenshot("ad-interstitial");
    }
    engine::SceneObject* close = Game().FindObject(video ? kVideoClose : kInterstitialClose);
    const InputResult pressed = close ? SimulatedInput::Press(*close) : InputResult{false, "no such button"};
    if (!pressed.ok) return Fail("an ad's close button closes it: " + pressed.detail);
    if (ads->Presenting() != engine::LocalAdNetwork::Presentation::None)
        return Fail("an ad's close button closes it");
    return true;
}

// Plays the video that the last press started, to its end or only a third of it, and closes it.
bool Bot::PlayVideo(bool toTheEnd) {
    engine::LocalAdNetwork* ads = LocalAds();
    if (!ads || ads->Presenting() != engine::LocalAdNetwork::Presentation::RewardedVideo)
        return Fail("a press that asks for a ready video plays it");
    Advance(ads->Settings().videoSeconds / 3);
    if (!shotVideo_) {
        shotVideo_ = true;
        Screenshot("ad-video");
    }
    if (toTheEnd) {
        if (!WaitUntil([ads] { return ads->SecondsLeft() <= 0; }, kLevelLimit, "a video playing to its end"))
            return false;
        Advance(kFrame);
    }
    engine::SceneObject* close = Game().FindObject(kVideoClose);
    const InputResult pressed = close ? SimulatedInput::Press(*close) : InputResult{false, "no such button"};
    if (!pressed.ok) return Fail("a video's close button closes it: " + pressed.detail);
    return true;
}

bool Bot::MaybeWatchVideo() {
    engine::LocalAdNetwork* ads = LocalAds();
    engine::SceneObject* button = Game().FindObject(kVideoButton);
    auto* offer = button ? button->Get<WatchRewardedVideo>() : nullptr;
    if (!ads || !offer || !button->ActiveInHierarchy() || !offer->currentState ||
        !ads->IsRewardedVideoReady())
        return true;
    const BotChaos::Video choice = chaos_.BetweenWordsVideo();
    if (choice == BotChaos::Video::None) return true;
    if (!PressButton(kVideoButton, "the free-gems button plays a video while one is ready")) return false;
    const bool toTheEnd = choice == BotChaos::Video::WatchToTheEnd;
    if (!PlayVideo(toTheEnd)) return false;
    books_.RewardedVideo(toTheEnd);
    ++(toTheEnd ? videosWatched_ : videosClosedEarly_);
    return true;
}

// The wheel's offer of one more spin for a video: bought when the chaos watches a video to its end.
bool Bot::MaybeBuyWheelSpin(WheelController& wheel) {
    engine::LocalAdNetwork* ads = LocalAds();
    if (!ads || !wheel.resumeWithRewardIcon || !wheel.resumeWithRewardIcon->ActiveSelf() ||
        !ads->IsRewardedVideoReady())
        return true;
    if (!chaos_.BuyWheelSpin()) return true;
    if (!shotWheelOffer_) {
        shotWheelOffer_ = true;
        Screenshot("wheel-video-spin");
    }
    const int chance = wheel.chance;
    if (!PressButton(kTurnButton, "the wheel's video spin plays a video")) return false;
    if (!PlayVideo(true)) return false;
    if (wheel.chance != chance + 1) return Fail("a video watched for the wheel gives it one more spin");
    if (!PressButton(kTurnButton, "the wheel spins again after its video")) return false;
    if (!WaitUntil([&wheel] { return !wheel.turning; }, kLevelLimit, "the wheel paying its video spin"))
        return false;
    books_.RewardPaid(GiftUnderThePin(wheel));
    ++wheelSpinsBought_;
    return true;
}

bool Bot::TapPiece(const std::u16string& piece) {
    if (!DismissAds()) return false;
    auto* input = Game().FindInActiveScene<InputManager>();
    std::string refused;  // why the last tap on a matching bubble did not select it
    for (int attempt = 0; attempt < 600; ++attempt) {
        // A video asked for earlier may come on screen while the bot waits here: close it first,
        // as a player would, since it covers the board.
        if (attempt > 0 && !DismissAds()) return false;
        for (auto* bubble : Game().FindAllInActiveScene<CircleWordObjectOnClick>()) {
            if (!bubble->middlePoint || bubble->isClicked || bubble->text != piece) continue;
            if (bubble->animator && bubble->animator->GetBool("Boom")) continue;
            // Bubbles drift over each other: tap only where this one is on top, as a finger would aim.
            const engine::Vec3 at = bubble->GetTransform().GetPosition();
            if (engine::Physics2D::OverlapPoint(Game(), at) != &bubble->Owner()) continue;
            const std::size_t before = input->clickedCircleList.size();
            InputResult tap = SimulatedInput::Tap(Game(), bubble->Owner());
            if (tap.ok && (bubble->isClicked || input->clickedCircleList.size() != before)) return true;
            refused = tap.ok ? "the tap landed (" + tap.detail + ") and selected nothing" : tap.detail;
            if (input->isAnimationPlay) refused += ", the input is held";
        }
        Advance(kFrame * 2);
    }
    // Say what the board held instead, so a run that breaks here can be read from its last line.
    std::string seen;
    for (auto* bubble : Game().FindAllInActiveScene<CircleWordObjectOnClick>()) {
        if (!bubble->middlePoint) continue;
        seen += " \"" + Utf8(bubble->text) + "\"";
        if (bubble->text.size() != piece.size() &&
            Utf8(bubble->text).find(Utf8(piece)) != std::string::npos) {
            seen += " (units";
            for (char16_t u : bubble->text) seen += " " + std::to_string(static_cast<int>(u));
            seen += ")";
        }
        if (bubble->isClicked)
            seen += " (selected)";
        else if (bubble->animator && bubble->animator->GetBool("Boom"))
            seen += " (bursting)";
        else if (engine::Physics2D::OverlapPoint(Game(), bubble->GetTransform().GetPosition()) !=
                 &bubble->Owner())
            seen += " (covered)";
    }
    std::string units;
    for (char16_t u : piece) units += " " + std::to_string(static_cast<int>(u));
    return Fail(
        "every piece of a word can be tapped: no free bubble \"" + Utf8(piece) + "\" (units" + units +
        ") could be reached" + (refused.empty() ? std::string() : " (" + refused + ")") + "; the board held" +
        (seen.empty() ? std::string(" none") : seen) + " on level index " +
        std::to_string(PlayerPrefs::GetInt(Constants::userLevel)) +
        (mode_ == Mode::Daily
             ? " (daily puzzle " + std::to_string(PlayerPrefs::GetInt(Constants::dailyGameLevel)) + ")"
             : std::string()));
}

bool Bot::SpellWord(const std::u16string& text) {
    auto* grid = Game().FindInActiveScene<CreateWordObjects>();
    WordContainerData* word = grid ? grid->FindWord(text) : nullptr;
    if (!word) return Fail("the word \"" + Utf8(text) + "\" is on the grid");
    if (word->syllableList.empty()) return Fail("the unfound word \"" + Utf8(text) + "\" has bubble pieces");
    std::set<std::u16string> others;
    for (const auto& [other, data] : grid->wordContainers)
        if (other != text) others.insert(other);
    std::multiset<std::u16string> free;
    if (BotSolver::PassesThrough(word->syllableList, others))  // only then are the free bubbles needed
        for (auto* bubble : Game().FindAllInActiveScene<CircleWordObjectOnClick>())
            if (bubble->middlePoint && !bubble->isClicked) free.insert(bubble->text);
    const auto taps = BotSolver::Taps(text, word->syllableList, free, others);
    if (!taps)
        return Fail("every level can be finished by tapping: on level index " +
                    std::to_string(PlayerPrefs::GetInt(Constants::userLevel)) + " every way to spell \"" +
                    Utf8(text) + "\" from the bubbles passes through another word of the level");
    for (const auto& piece : *taps)
        if (!TapPiece(piece)) return false;
    return true;
}

// A waiting spin of the daily wheel is taken, and its gift booked by the slice the disc stopped at:
// the disc turned by a slice's centre angle puts that slice under the pin.
bool Bot::SpinTheWheel() {
    auto* wheel = Game().FindInActiveScene<WheelController>();
    if (!wheel || !wheel->innerWheel || PlayerPrefs::GetInt(Constants::dailyWheelCount) <= 0) return true;
    if (!PressButton(kTurnButton, "the wheel's turn button spins while a spin waits")) return false;
    if (!WaitUntil([wheel] { return !wheel->turning; }, kLevelLimit, "the wheel paying its gift"))
        return false;
    books_.RewardPaid(GiftUnderThePin(*wheel));
    return MaybeBuyWheelSpin(*wheel);
}

// Every award waiting in the achievements panel is collected, and booked by the authored award of
// its star.
bool Bot::CollectAwards() {
    auto* panel = Game().FindInActiveScene<AchievementsPanel>();
    if (!panel || !panel->achievementParent) return true;
    for (engine::Transform* child : std::vector<engine::Transform*>(panel->achievementParent->Children())) {
        auto* row = child->Owner().Get<AchievementObject>();
        Achievement* a = row ? row->achievement : nullptr;
        if (!a || !a->canCollect || a->isFinished) continue;
        const int award = a->achievementInfo->awardPerLevel[static_cast<std::size_t>(a->starLevel)];
        engine::SceneObject* button = row->collectButton ? &row->collectButton->Owner() : nullptr;
        const InputResult pressed =
            button ? SimulatedInput::Press(*button) : InputResult{false, "no such button"};
        if (!pressed.ok) return Fail("a waiting award's collect button collects: " + pressed.detail);
        books_.RewardPaid(award);
    }
    return true;
}

// Home, then play again: the game scene's one way to the menu and back, as the player takes it.
bool Bot::LeaveToMenuAndBack() {
    books_.LeftWith(SolvedWords());
    if (!PressButton(mode_ == Mode::Daily ? kDailyHomeButton : kHomeButton,
                     "the game scene's home button leads to the menu"))
        return false;
    return OpenFromMenu();
}

void Bot::PauseAndResume() {
    Game().SendApplicationPause(true);
    Advance(kFrame);
    Game().SendApplicationPause(false);
}

// Returns false when the level was left (it opens again and is played on from where it stood).
bool Bot::MaybeChaosBetweenWords() {
    switch (chaos_.BetweenWords()) {
        case BotChaos::Move::None:
            return true;
        case BotChaos::Move::LeaveToMenu:
            LeaveToMenuAndBack();
            return false;
        case BotChaos::Move::Pause: {
            const auto before = SolvedWords();
            PauseAndResume();
            Holds(BotInvariants::CheckPause(before, SolvedWords()));
            return true;
        }
        case BotChaos::Move::Quit:
            books_.LeftWith(SolvedWords());
            Restart();
            return false;
    }
    return true;
}

void Bot::Screenshot(const std::string& suffix) {
    if (options_.screenshot.empty()) return;
    engine::OffscreenRenderer shot(1080, 1920);
    if (!shot.Ok()) return;
    shot.DrawFrame(Game());
    auto file = options_.screenshot;
    file.replace_filename(file.stem().string() + "-" + suffix + ".png");
    if (shot.SaveScreenshot(file)) std::cerr << "\nbot: wrote " << file.string() << "\n";
}

Bot::Outcome Bot::FinishLevel() {
    // The rules of the game, not what the screens show: one level up, and the inner category's award
    // when this level finishes one; in daily play one puzzle on, and the day's award with the last.
    if (mode_ == Mode::Daily) {
        books_.DailyPuzzleCompleted();
        ++daily_;
    } else {
        books_.LevelCompleted();
    }

    const auto* scene = Game().ActiveScene();
    bool reloaded = false;
    bool pressedInner = false, pressedTitle = false;
    double congratsShown = -1;
    for (double waited = 0; waited < kLevelLimit; waited += kFrame) {
        if (Game().ActiveScene() != scene) {
            reloaded = true;
            break;
        }
        if (Active(kGameOver)) {
            ++completed_;  // the last level of the game, completed
            return Outcome::GameOver;
        }
        if (Active(kDailyPopup)) return DailyRunDone() ? Outcome::Completed : Outcome::Broken;
        if (Active(kCongrats)) {
            if (congratsShown < 0) congratsShown = waited;
            if (!shotCongrats_ && waited - congratsShown > 1.1) {
                shotCongrats_ = true;
                Screenshot("congrats");
            }
            if (waited - congratsShown > 0.6 && waited - congratsShown < 0.6 + kFrame * 1.5 &&
                chaos_.QuitDuringCelebration()) {
                Restart();  // quit while the celebration runs: the level is already counted
                return Outcome::Completed;
            }
        }
        if (Active(kInnerPopup) && !pressedInner && waited > 2.5) {
            if (!shotInner_ && waited > 4.6) {  // the bar has filled and the award shows
                shotInner_ = true;
                Screenshot("inner-category");
            }
            if (shotInner_ || options_.screenshot.empty()) {
                if (chaos_.QuitOnInnerPopup()) {
                    Restart();  // quit on the popup: the award is paid, the next start opens the next level
                    return Outcome::Completed;
                }
                if (!PressButton(kInnerContinue, "the inner-category popup's continue button can be pressed"))
                    return Outcome::Broken;
                pressedInner = true;
            }
        }
        if (Active(kTitlePopup) && !pressedTitle && waited > 0.8) {
            if (!PressButton(kTitleContinue, "the title-complete popup's continue button can be pressed"))
                return Outcome::Broken;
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

// The bot follows the lessons as a new player does: it waits while the wizard speaks and presses the
// free hints it is shown; the free word may be the level's last one.
std::optional<Bot::Outcome> Bot::FollowLessons() {
    const int stage = PlayerPrefs::GetInt(Constants::tutorial);
    if (stage >= 3 || Game().ActiveSceneName() != Constants::gameSceneName) return std::nullopt;
    auto reached = [](int next) {
        return [next] { return PlayerPrefs::GetInt(Constants::tutorial) >= next; };
    };
    if (stage == 0)
        return WaitUntil(reached(1), kLessonLimit, "the first lesson reaching its end")
                   ? std::nullopt
                   : std::optional(Outcome::Broken);
    if (stage == 1 && (!WaitUntil(reached(2), kLessonLimit, "the second lesson reaching its end") ||
                       !PressButton(kTakeALetter, "the second lesson's free letter can be pressed")))
        return Outcome::Broken;
    if (!WaitUntil(reached(3), kLessonLimit, "the third lesson reaching its end") ||
        !PressButton(kTakeAWord, "the third lesson's free word can be pressed"))
        return Outcome::Broken;
    auto* input = Game().FindInActiveScene<InputManager>();
    auto* grid = Game().FindInActiveScene<CreateWordObjects>();
    auto everyWordFound = [grid] {
        return std::all_of(grid->wordContainers.begin(), grid->wordContainers.end(),
                           [](const auto& entry) { return entry.second->isSolved; });
    };
    if (!input || !grid ||
        !WaitUntil([&] { return !input->isAnimationPlay || everyWordFound(); }, kLevelLimit,
                   "the free word being found"))
        return Outcome::Broken;
    if (everyWordFound()) return FinishLevel();
    return std::nullopt;
}

Bot::Outcome Bot::PlayLevel() {
    if (auto lesson = FollowLessons()) return *lesson;
    if (!WaitForLevel() || !CheckLevelStart()) return Outcome::Broken;
    if (Active(kGameOver)) return Outcome::GameOver;
    // Restored fully solved: the controller moves on by itself.
    if (UnsolvedWords(Game().FindInActiveScene<CreateWordObjects>()).empty()) return Outcome::Left;
    for (;;) {
        if (!MaybeChaosBetweenWords()) return Outcome::Left;
        if (!MaybeWatchVideo()) return Outcome::Broken;
        if (!failure_.empty()) return Outcome::Broken;
        const BotChaos::Hint hint = chaos_.HintBetweenWords();
        if (hint == BotChaos::Hint::TakeALetter && !TakeALetter()) return Outcome::Broken;
        if (hint == BotChaos::Hint::TakeAWord && !TakeAWord()) return Outcome::Broken;
        // The words are counted again each time: a word bought may have been the last.
        const auto words = UnsolvedWords(Game().FindInActiveScene<CreateWordObjects>());
        if (words.empty()) return FinishLevel();
        if (!SpellWord(words.front())) return Outcome::Broken;
        if (words.size() == 1) return FinishLevel();
        auto* input = Game().FindInActiveScene<InputManager>();
        if (!WaitUntil([input] { return !input->isAnimationPlay; }, kLevelLimit, "finishing a found word"))
            return Outcome::Broken;
    }
}

// One letter for 100 gems: a hidden cell shows, and the balance drops by the cost, when the balance
// pays and some word still hides a letter; otherwise nothing changes.
bool Bot::TakeALetter() {
    // The lessons' level hides the hints it has not taught yet, or no longer teaches.
    if (engine::SceneObject* button = Game().FindObject(kTakeALetter);
        !button || !button->ActiveInHierarchy())
        return true;
    auto* grid = Game().FindInActiveScene<CreateWordObjects>();
    if (!grid) return Fail("the game scene has its grid");
    bool hidden = false;
    for (const auto& [text, word] : grid->wordContainers)
        if (!word->isSolved && !word->GetUnsolvedWordCells().empty()) hidden = true;
    const int balance = BudgetManager::instance ? BudgetManager::instance->targetBudget : 0;
    const bool pays = hidden && balance >= Constants::takeALetterCost;
    const std::size_t before = ShownCells(*grid);
    if (!PressButton(kTakeALetter, "the take-a-letter button can be pressed between words")) return false;
    if (pays) {
        books_.HintBought(Constants::takeALetterCost);
        ++letters_;
    }
    const std::size_t after = ShownCells(*grid);
    if (after != before + (pays ? 1 : 0))
        return Fail("a letter bought shows exactly one hidden cell, and one refused none: " +
                    std::to_string(after - before) + " shown with " + std::to_string(balance) + " gems");
    return CheckBooks();
}

// One word for 300 gems: played out through the input, the balance down by the cost; refused, the
// balance and the board stay as they were.
bool Bot::TakeAWord() {
    if (engine::SceneObject* button = Game().FindObject(kTakeAWord); !button || !button->ActiveInHierarchy())
        return true;
    auto* grid = Game().FindInActiveScene<CreateWordObjects>();
    auto* input = Game().FindInActiveScene<InputManager>();
    if (!grid || !input) return Fail("the game scene has its grid and input");
    const auto unsolved = UnsolvedWords(grid);
    if (unsolved.empty()) return true;
    // When a word's pieces pass through another word on the way, the hint may find that one
    // instead; otherwise the word it plays out must be found.
    bool mustFind = true;
    for (const auto& text : unsolved) {
        std::set<std::u16string> others;
        for (const auto& [other, data] : grid->wordContainers)
            if (other != text) others.insert(other);
        if (BotSolver::PassesThrough(grid->FindWord(text)->syllableList, others)) mustFind = false;
    }
    const int balance = BudgetManager::instance ? BudgetManager::instance->targetBudget : 0;
    const bool pays = balance >= Constants::takeAWordCost;
    if (!PressButton(kTakeAWord, "the take-a-word button can be pressed between words")) return false;
    if (pays) {
        books_.HintBought(Constants::takeAWordCost);
        ++wordsTaken_;
    }
    if (!CheckBooks()) return false;
    if (!pays && !shotRefusedHint_ && !options_.screenshot.empty()) {
        // A word the balance cannot buy: the gem counter shakes and the free-gems button offers its video.
        shotRefusedHint_ = true;
        Advance(0.2);
        Screenshot("hint-video-offer");
    }
    if (!pays) return true;
    if (!WaitUntil([&] { return !input->isAnimationPlay || UnsolvedWords(grid).empty(); }, kLevelLimit,
                   "a word bought being played out"))
        return false;
    if (mustFind && UnsolvedWords(grid).size() >= unsolved.size())
        return Fail("a word bought is found: none of the level's " + std::to_string(unsolved.size()) +
                    " unfound words was");
    return true;
}

// The day's last puzzle is done: its popup leads to the menu, the books hold there, and classic play
// goes on until a later day opens the next run.
bool Bot::DailyRunDone() {
    Advance(0.6);  // the popup fades in before its button takes a press
    if (!PressButton(kDailyMenu, "the daily-run popup's menu button leads to the menu")) return false;
    if (!WaitUntil(
            [this] {
                return Game().ActiveSceneName() == Constants::mainSceneName && !Game().IsLoadPending();
            },
            kLevelLimit, "the daily-run popup's menu button reaching the menu"))
        return false;
    if (!CheckBooks()) return false;
    mode_ = Mode::Classic;
    books_.LeftWith({});
    return OpenFromMenu();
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
    books_.Begin(PlayerPrefs::GetInt(Constants::userLevel), PlayerPrefs::GetInt(Constants::totalBudget));
    books_.BeginDaily(PlayerPrefs::GetInt(Constants::dailyGameLevel),
                      PlayerPrefs::GetInt(Constants::dailyTargetLevel),
                      PlayerPrefs::GetInt(Constants::dailyGameToday));
    started_ = true;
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
    frameHash_ = Fingerprint(Driver::State(Game()).dump());
    Stop();
    if (!failure_.empty()) {
        std::cerr << "bot: broken invariant: " << failure_ << "\n";
        return 1;
    }
    std::cout << "bot: " << completed_ << " levels in " << seconds << " s (" << levelsPerSecond_
              << " levels/s, " << frames_ << " frames";
    if (chaos_.On())
        std::cout << ", " << chaos_.Events() << " chaos events, " << daily_ << " daily puzzles, " << letters_
                  << " letters and " << wordsTaken_ << " words bought";
    std::cout << ")" << (gameOver ? "; every level is done" : "") << "\n";
    return 0;
}

int RunBot(const AppOptions& options, const std::filesystem::path& dataDir) {
    Bot::Options bot;
    bot.levels = *options.bot;
    bot.chaos = options.chaos;
    bot.seed = options.chaos ? options.chaos : options.seed;
    bot.dataDir = dataDir;
    bot.screenshot = options.screenshot;
    return Bot(bot).Run();
}
