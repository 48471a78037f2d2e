#include "board/InputManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/CircleWordObjectOnClick.h"
#include "board/CreateWordObjects.h"
#include "board/GameObjectPool.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/ComfortOptions.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "services/NotificationScheduler.h"
#include "services/SoundManager.h"

namespace {
constexpr float kLetterFlightStep = 0.1f;  // each next letter of a found word lands this much later
constexpr float kPopStep = 0.3f;           // each next bubble of the input leaves this much later
constexpr float kPopSoundStep = 0.18f;
constexpr float kFinishAfterLetters = 0.3f;
}  // namespace

void InputManager::OnEnable() {
    ClickToBubble.Add(this, [this](CircleWordObjectOnClick* b) { ClickToBubbleAction(b); });
    ResetPlayerInput.Add(this, [this] { CloseBackgorundImageResetPlayerInput(); });
}

void InputManager::OnDisable() {
    ClickToBubble.Remove(this);
    ResetPlayerInput.Remove(this);
}

void InputManager::Start() {
    colorIndex = engine::Random::Range(0, static_cast<int>(circleObjectPalette.size()));
    if (playerInputBackground && !circleObjectPalette.empty()) {
        const auto& palette = CurrentPalette();
        if (auto* image = playerInputBackground->Get<engine::Image>()) image->color = palette.circleColor;
        if (auto* first = playerInputBackground->Child(0))
            if (auto* text = first->Get<engine::Text>()) text->color = palette.textColor;
    }
    dailyUserLevel = engine::PlayerPrefs::GetInt(Constants::dailyGameLevel);
    dailyTargetLevel = engine::PlayerPrefs::GetInt(Constants::dailyTargetLevel);
    playsReplay_ = LevelManager::instance && LevelManager::instance->isTemporary;
}

void InputManager::OnDestroy() {
    SetNotificationAnswer();
}

void InputManager::SetNotificationAnswer() {
    NotificationScheduler* scheduler = NotificationScheduler::instance;
    LevelManager* levels = LevelManager::instance;
    if (sendNotify && scheduler && levels && NotificationScheduler::NotificationsWanted()) {
        levels->GetCategoryInfo();
        if (levels->isGameOver || levels->isTemporary || playsReplay_) {
            scheduler->answer.clear();
        } else if (createWordObjects) {
            // The first word of the grid still open; a finished grid keeps the word named before.
            for (const auto& [text, word] : createWordObjects->wordContainers) {
                if (word && !word->isSolved) {
                    scheduler->answer = word->containerText;
                    break;
                }
            }
        }
    }
    spdlog::info("reminder word on leaving the level: \"{}\"",
                 scheduler ? engine::Utf16ToUtf8(scheduler->answer) : std::string());
}

const CircleObjectPalette& InputManager::CurrentPalette() const {
    static const CircleObjectPalette fallback{};
    if (colorIndex < 0 || colorIndex >= static_cast<int>(circleObjectPalette.size())) return fallback;
    if (ComfortOptions::ColorBlind()) {
        // The level's draw picks among the colour-blind faces instead, so the choice stays per level.
        const auto& kind = CircleObjectPalette::ColorBlind();
        return kind[static_cast<std::size_t>(colorIndex) % kind.size()];
    }
    return circleObjectPalette[static_cast<std::size_t>(colorIndex)];
}

void InputManager::ClickToBubbleAction(CircleWordObjectOnClick* currentBubble) {
    if (isAnimationPlay || !currentBubble) return;
    auto found = std::find(clickedCircleList.begin(), clickedCircleList.end(), currentBubble);
    if (found != clickedCircleList.end()) {
        currentTextBuilder.clear();
        clickedCircleList.erase(found);
        for (auto* bubble : clickedCircleList) currentTextBuilder += bubble->text;
        currentBubble->isClicked = false;
        currentBubble->ResetColors();
    } else {
        ShowBackgroundImage();
        currentTextBuilder += currentBubble->text;
        clickedCircleList.push_back(currentBubble);
        currentBubble->isClicked = true;
        currentBubble->SetColors(CurrentPalette());
    }
    currentBubble->SetScaleWithAnim();
    Check();
    RefreshPlayerInputText();
}

void InputManager::RefreshPlayerInputText() {
    if (currentTextBuilder.empty()) {
        if (playerInputBackground) playerInputBackground->SetActive(false);
        if (deleteInputButton) deleteInputButton->SetActive(false);
        return;
    }
    if (playerInput) playerInput->SetText(engine::Utf16ToUtf8(currentTextBuilder));
}

void InputManager::ShowBackgroundImage() {
    if (!playerInputBackground || playerInputBackground->ActiveSelf()) return;
    playerInputBackground->SetActive(true);
    if (deleteInputButton) deleteInputButton->SetActive(true);
}

void InputManager::LockInput() {
    if (eventSystem) eventSystem->SetEnabled(false);
    isAnimationPlay = true;
    if (deleteInputButton) deleteInputButton->SetActive(false);
}

void InputManager::SetActiveInputs() {
    if (eventSystem) eventSystem->SetEnabled(true);
    isAnimationPlay = false;
}

void InputManager::Check() {
    // Nothing typed is no word, even if broken content slipped an empty one into the grid.
    if (!createWordObjects || currentTextBuilder.empty()) return;
    WordContainerData* word = createWordObjects->FindWord(currentTextBuilder);
    if (!word) return;  // no message for a miss: the selection just stays
    if (word->isSolved) {
        // Found already: popping these bubbles could strand the words they belong to. They go back
        // to the board and the word's cells pulse, so the player sees why nothing happened.
        CloseBackgorundImageResetPlayerInput();
        word->Pulse();
        return;
    }
    LockInput();
    word->CanSave();
    FlyLettersOf(*word);
}

// Every letter leaves its bubble at once and lands in its cell one step after the one before; each
// bubble pops when its last letter has gone, and the word is finished once the last letter is in.
void InputManager::FlyLettersOf(WordContainerData& word) {
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    auto* pool = GameObjectPool::instance;
    const auto& cells = word.containerWordCellsList;
    const float pace = ComfortOptions::MotionPace();
    const float flightStep = kLetterFlightStep * pace;
    std::size_t c = 0;
    for (std::size_t i = 0; i < clickedCircleList.size(); ++i) {
        CircleWordObjectOnClick* bubble = clickedCircleList[i];
        const std::u16string piece = bubble->text;
        const std::size_t m = piece.size();
        for (std::size_t j = 1; j <= m; ++j) {
            bubble->SetText(piece.substr(j));
            const std::size_t cellIndex = c + j - 1;
            if (cellIndex < cells.size() && cells[cellIndex] && !cells[cellIndex]->isSolved) {
                WordCellData& cell = *cells[cellIndex];
                cell.ShowWordCell();
                if (cell.cellText) {
                    auto& letter = cell.cellText->GetTransform();
                    letter.SetPosition(bubble->GetTransform().GetPosition());
                    engine::DOMove(letter, cell.GetTransform().GetPosition(),
                                   static_cast<float>(cellIndex) * flightStep);
                }
            }
            if (j == m) {
                if (pool)
                    pool->AddCircleObjectToPool(bubble->Owner(), static_cast<float>(i + 1) * kPopStep * pace,
                                                true);
                tweens.DelayedCall(
                    &Owner(), static_cast<float>(i) * kPopSoundStep * pace,
                    [] {
                        if (SoundManager::instance) SoundManager::instance->BubbleEffect();
                    },
                    true);
            }
            if (c + j == cells.size()) {
                tweens.DelayedCall(
                    &Owner(), (static_cast<float>(c + j) * kLetterFlightStep + kFinishAfterLetters) * pace,
                    [this, w = &word] { PrepareForNextLevel(w); }, true);
            }
        }
        c += m;
    }
}

void InputManager::TakeAWordCheck(CircleWordObjectOnClick* currentBubble, float delayTime) {
    if (!currentBubble) return;
    // The lock is not asked: the take-a-word hint holds it while it plays.
    engine::TweenManager::Of(GetRuntime())
        .DelayedCall(
            &Owner(), delayTime,
            [this, currentBubble] {
                if (playerInputBackground && !playerInputBackground->ActiveSelf())
                    playerInputBackground->SetActive(true);
                currentTextBuilder += currentBubble->text;
                clickedCircleList.push_back(currentBubble);
                currentBubble->isClicked = true;
                currentBubble->SetColors(CurrentPalette());
                currentBubble->SetScaleWithAnim();
                RefreshPlayerInputText();
                Check();
            },
            true);
}

void InputManager::CloseBackgorundImageResetPlayerInput() {
    if (playerInputBackground) playerInputBackground->SetActive(false);
    if (deleteInputButton) deleteInputButton->SetActive(false);
    for (auto* bubble : clickedCircleList) {
        bubble->isClicked = false;
        bubble->ResetColors();
        bubble->SetScaleWithAnim();
    }
    currentTextBuilder.clear();
    clickedCircleList.clear();
}

// The word is done: colour it, empty the input and let play go on. What follows the level's last word
// (advancing, paying, the celebration) is the completion side's; until it is in, play simply stays
// open on the finished grid.
void InputManager::PrepareForNextLevel(WordContainerData* wcd) {
    if (!wcd) return;
    if (wordFinished.Count() > 0) return wordFinished.Raise(wcd);
    if (SoundManager::instance) SoundManager::instance->TrueWordSound();
    wcd->SetColors(CurrentPalette().circleColor);
    wcd->AllSolved();
    clickedCircleList.clear();
    currentTextBuilder.clear();
    if (playerInputBackground) playerInputBackground->SetActive(false);
    SetActiveInputs();
}

nlohmann::ordered_json InputManager::Describe() const {
    return {{"currentTextBuilder", engine::Utf16ToUtf8(currentTextBuilder)},
            {"isAnimationPlay", isAnimationPlay},
            {"colorIndex", colorIndex},
            {"clickedCircleCount", clickedCircleList.size()}};
}
