/*
 * Plays one unsolved word for the player. Claim reserves a bubble for each piece by setting
 * selectedForTakeAWordHint, and Spells confirms that the reserved bubbles make up the whole word;
 * only then is the payment taken and the input locked. Timed calls run HandStep for one bubble
 * after another, and each ends in Tapped, which passes the bubble to InputManager and takes it off
 * the builder's list. The reservation has to be released on any path that does not go on to play
 * the word.
 */
#include "board/TakeAWord.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/CircleWordObjectOnClick.h"
#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/InputManager.h"
#include "board/TutorialLessons.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/core/Animator.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UIDispatcher.h"
#include "rewards/AchievementsManager.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

using engine::PlayerPrefs;

namespace {

// The hand's local scale under its resting parent; OptimizeScale aims at the same world size while
// it rides.
constexpr engine::Vec3 kRestingScale{2, 2, 0};

// On the board and staying there: found words' bubbles keep their place in the builder's list while
// they pop and after they went back to the pool.
bool OnBoard(const CircleWordObjectOnClick& bubble) {
    if (!bubble.middlePoint) return false;
    // A bubble without an animator cannot be popping, so it counts as staying.
    return !(bubble.animator && bubble.animator->GetBool("Boom"));
}

}  // namespace

// The flag stops a repeated piece from taking the same bubble twice: a word with the piece "na"
// twice needs two bubbles. A piece with no free bubble is left out silently, so the result can be
// too short and has to be checked with Spells. Although the method is const, it changes the
// bubbles, and the caller owns the reservation it leaves.
std::vector<CircleWordObjectOnClick*> TakeAWord::Claim(const WordContainerData& word) const {
    std::vector<CircleWordObjectOnClick*> claimed;
    if (!createCircleObjects) return claimed;
    for (const auto& piece : word.syllableList) {
        for (auto* bubble : createCircleObjects->circleObjectsList) {
            if (!bubble || bubble->selectedForTakeAWordHint || bubble->text != piece || !OnBoard(*bubble))
                continue;
            bubble->selectedForTakeAWordHint = true;
            claimed.push_back(bubble);
            break;
        }
    }
    return claimed;
}

// A missing piece shows up as a text that is too short: "ba", "na", "na" with one "na" gone gives
// "bana", not "banana". An empty claim never passes.
bool TakeAWord::Spells(const WordContainerData& word, const std::vector<CircleWordObjectOnClick*>& bubbles) {
    std::u16string text;
    for (const auto* bubble : bubbles) text += bubble->text;
    return !text.empty() && text == word.containerText;
}

void TakeAWord::TakeAWordHint() {
    containerList.clear();
    circleWordObject.clear();
    if (inputManager) inputManager->CloseBackgorundImageResetPlayerInput();
    if (createWordObjects)
        for (const auto& [text, word] : createWordObjects->wordContainers)
            if (word && !word->isSolved) containerList.push_back(word);
    // Bubbles left flagged would be passed over by every later Claim, and their words would seem
    // impossible to spell.
    auto release = [this] {
        for (auto* bubble : circleWordObject) bubble->selectedForTakeAWordHint = false;
        circleWordObject.clear();
    };
    auto inputOn = [this] {
        if (inputManager && inputManager->eventSystem) inputManager->eventSystem->SetEnabled(true);
    };
    if (containerList.empty()) {
        inputOn();
        spdlog::debug("take a word: every word of the level is found; nothing spent");
        return;
    }

    // The first draw is over all unsolved words; the costlier trial of each word is made only if
    // this one cannot be spelled.
    WordContainerData* word = containerList[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(containerList.size())))];
    circleWordObject = Claim(*word);
    if (!Spells(*word, circleWordObject)) {
        // Some of its pieces went into another word the player spelled with them: the hand would tap
        // a text that never matches and the lock would never be released. Another word then.
        release();
        std::vector<WordContainerData*> playable;
        for (auto* other : containerList) {
            auto claimed = Claim(*other);
            if (Spells(*other, claimed)) playable.push_back(other);
            // The flags come off after each trial, so that one word's claim does not hide shared
            // bubbles from the next.
            for (auto* bubble : claimed) bubble->selectedForTakeAWordHint = false;
        }
        if (playable.empty()) {
            inputOn();
            spdlog::warn(
                "take a word: no unsolved word can be spelled from the bubbles on the board; "
                "nothing spent");
            return;
        }
        word =
            playable[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(playable.size())))];
        // The trial's flags are gone, so the chosen word is claimed again. The board has not
        // changed since, so the same bubbles are found.
        circleWordObject = Claim(*word);
    }

    const bool free = tutorial && tutorial->thirdTutorial;
    // Payment waits until a playable word is reserved, so no gems go on a word that cannot be
    // spelled.
    if (!free &&
        !(BudgetManager::instance && BudgetManager::instance->TryToSpend(Constants::takeAWordCost))) {
        release();
        spdlog::debug("take a word: {} gems are needed; nothing spent", Constants::takeAWordCost);
        if (cannotAfford) cannotAfford();
        return;
    }
    if (inputManager) {
        // With the event system off, the player's own taps cannot mix with the pieces the hand
        // puts in.
        if (inputManager->eventSystem) inputManager->eventSystem->SetEnabled(false);
        inputManager->isAnimationPlay = true;
    }
    word->hintUsage = true;
    // free is true only when tutorial is set, so tutorial needs no check of its own here.
    hand = free && tutorial->hand ? tutorial->hand : handObject;

    auto& tweens = engine::TweenManager::Of(GetRuntime());
    // Three bubbles are visited at 0, 0.8 and 1.6 seconds, and the hand leaves at 2.4. A step has
    // to stay longer than the reach and the input delay together, 0.3 + 0.25 = 0.55 seconds, so
    // that one piece is in before the next is tapped. Each call carries its own bubble pointer and
    // does not depend on the list later.
    for (std::size_t k = 0; k < circleWordObject.size(); ++k)
        tweens.DelayedCall(
            &Owner(), static_cast<float>(k) * stepSeconds,
            [this, bubble = circleWordObject[k]] { HandStep(bubble); }, true);
    tweens.DelayedCall(
        &Owner(), static_cast<float>(circleWordObject.size()) * stepSeconds,
        [this, h = hand] {
            if (h) engine::DOMove(h->GetTransform(), outOfSight, reachSeconds);
        },
        true);

    // The flag is cleared only now, after it has decided both the price and the hand.
    if (tutorial) tutorial->thirdTutorial = false;
    if (AchievementsManager::instance) AchievementsManager::instance->UsingTakeAWord(1);
    if (SoundManager::instance) SoundManager::instance->HintSound();
    if (GameDifficultyLevel::instance) GameDifficultyLevel::instance->TakeAWord();
    if (EventManager::instance)
        EventManager::instance->SendAutoSolveUsageLog(PlayerPrefs::GetInt(Constants::userLevel));
}

// The hand rides to the bubble (it follows the drifting bubble as its child), taps it and goes back
// to rest; the piece enters the input a moment later.
void TakeAWord::HandStep(CircleWordObjectOnClick* bubble) {
    if (!hand) {
        Tapped(bubble);
        return;
    }
    engine::Transform& h = hand->GetTransform();
    engine::Transform& circle = bubble->GetTransform();
    h.SetParent(&circle, true);
    // The target is the local zero point of the bubble, not a place in the world, so the hand
    // meets the centre even if the bubble moves. The scale is set anew on each update because the
    // bubble's own scale now acts on the hand.
    engine::DOLocalMove(h, engine::Vec3::Zero(), reachSeconds)
        .OnUpdate([this, &h, &circle] { OptimizeScale(h, circle); })
        .OnComplete([this, &h, bubble] {
            if (auto* animator = hand ? hand->Get<engine::Animator>() : nullptr)
                animator->SetTrigger("Click");
            // The hand leaves the bubble before the tap is passed on, so it is not a child of a
            // bubble that the input may take away. Changing the parent can alter the local scale,
            // so that is set back too.
            h.SetParent(handTransform, true);
            h.localScale = kRestingScale;
            Tapped(bubble);
        });
}

void TakeAWord::Tapped(CircleWordObjectOnClick* bubble) {
    // The wait stands in for the hand's way, so a piece enters 0.55 seconds after its step begins
    // with or without a hand.
    if (!hand) {
        // No hand in this scene: the piece goes in when the hand would have reached it.
        engine::TweenManager::Of(GetRuntime())
            .DelayedCall(
                &Owner(), reachSeconds,
                [this, bubble] {
                    if (inputManager) inputManager->TakeAWordCheck(bubble, bubbleDelay);
                },
                true);
    } else if (inputManager) {
        inputManager->TakeAWordCheck(bubble, bubbleDelay);
    }
    // Once off the list, the bubble can no longer be claimed by a later hint.
    if (createCircleObjects) {
        auto& live = createCircleObjects->circleObjectsList;
        live.erase(std::remove(live.begin(), live.end(), bubble), live.end());
    }
}

void TakeAWord::OptimizeScale(engine::Transform& _hand, const engine::Transform& circle) const {
    // Twice the size it has at rest, whatever world scale its resting parent gives it.
    const engine::Vec3 rest = handTransform ? handTransform->LossyScale() : engine::Vec3::One();
    // Dividing by the bubble's world scale cancels it: with a resting parent at 1 and a bubble at
    // 2.5 the local scale is 0.8, which is 2 in the world. The lower bound avoids a division by
    // zero for a bubble shrunk to nothing.
    const engine::Vec3 bubble = circle.LossyScale();
    _hand.localScale = {kRestingScale.x * rest.x / std::max(bubble.x, 0.0001f),
                        kRestingScale.y * rest.y / std::max(bubble.y, 0.0001f), 0};
}
