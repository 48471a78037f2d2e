/*
 * Plays the lessons as scripts that start tweens and then wait a fixed time. Each public entry
 * sets its flags and gives a script to Run, which keeps a single lesson in lesson_. Input is
 * locked while the wizard talks and opened again near the end, right after the reached stage (1, 2
 * or 3) is stored. The waits are plain numbers, not tied to the tweens, so whoever changes a
 * tween's length must check the Wait that follows it.
 */
#include "screens/Tutorial.h"

#include <algorithm>

#include "board/CircleWordObjectOnClick.h"
#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/GameController.h"
#include "board/InputManager.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/GameMode.h"
#include "content/GameVisit.h"
#include "content/LevelManager.h"
#include "content/WordGameData.h"
#include "platform/core/Animator.h"
#include "platform/core/Random.h"
#include "platform/data/Localization.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "platform/ui/UiTweens.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

using engine::PlayerPrefs;
using engine::Vec3;
using engine::Wait;

namespace {

constexpr float kBubbleInSeconds = 0.5f;
constexpr float kBubbleOutSeconds = 0.4f;
constexpr float kHandGrowSeconds = 0.5f;
// Must not exceed the 0.5 s that the first lesson waits after each move, or the hand would click
// before it arrives.
constexpr float kHandMoveSeconds = 0.5f;
constexpr float kHandTilt = 25;  // degrees
constexpr Vec3 kHandScale{2, 2, 1};

void SoundHint() {
    if (SoundManager::instance) SoundManager::instance->HintSound();
}

}  // namespace

// Chooses the level the lessons load. The order of the tests matters: a daily game wins even when
// a temporary level is set, and without a LevelManager the stored level is used.
void Tutorial::Awake() {
    const LevelManager* levels = LevelManager::instance;
    if (GameVisit::gameMode == GameMode::DailyGame)
        userLevel = PlayerPrefs::GetInt(Constants::dailyGameLevel);
    else if (levels && levels->isTemporary)
        userLevel = levels->temporaryLevel;
    else
        userLevel = PlayerPrefs::GetInt(Constants::userLevel);
}

// Takes no lock here: this script locks the input itself as its first step, while the other two
// lessons are locked before Run.
void Tutorial::FirstTutorial() {
    freeHint = true;
    Run(StartFirstTutorial());
}

void Tutorial::SecondTutorial() {
    LockInput();
    freeHint = true;
    Run(StartSecondTutorial());
}

void Tutorial::ThirdTutorial() {
    LockInput();
    freeHint = true;
    thirdTutorial = true;
    Run(StartThirdTutorial());
}

// Stops a lesson that is still under way, so two scripts never move the same bubble and hand. A
// script that reached its end has emptied lesson_, and then there is nothing to stop.
void Tutorial::Run(engine::Routine routine) {
    if (lesson_) StopRoutine(lesson_);
    lesson_ = StartRoutine(std::move(routine));
}

// The two locks are lifted separately: the second and third lessons enable only the event system
// again and leave isAnimationPlay set, while the first calls SetActiveInputs.
void Tutorial::LockInput() {
    if (!inputManager) return;
    if (inputManager->eventSystem) inputManager->eventSystem->SetEnabled(false);
    inputManager->isAnimationPlay = true;
}

// The delay holds back only the growth; the text changes at once, so the bubble has to be shrunk
// before the next message. `message` is an index into the eight tutorialMessages and must stay
// within 0 to 7.
void Tutorial::BubbleIn(float delay, int message) {
    if (talkingBubble)
        engine::DOScale(talkingBubble->GetTransform(), Vec3{1, 1, 1}, kBubbleInSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay);
    if (talkingBubbleText)
        talkingBubbleText->SetText(
            engine::Localization::Get(tutorialMessages[static_cast<std::size_t>(message)]));
}

// Takes 0.4 s, and the scripts wait at least 0.5 s before the next BubbleIn, so the text changes
// while the bubble is out of sight.
void Tutorial::BubbleOut() {
    if (talkingBubble) engine::DOScale(talkingBubble->GetTransform(), Vec3{0, 0, 1}, kBubbleOutSeconds);
}

// Without a guide prefab no hand is made. The lesson still runs to its end, because each use of
// `hand` tests it first.
void Tutorial::NewHand() {
    if (!guide) return;
    hand = &GetRuntime().Instantiate(guide, &GetTransform());
    hand->GetTransform().localRotation = kHandTilt;
    engine::DOScale(hand->GetTransform(), kHandScale, kHandGrowSeconds).SetEase(engine::Ease::OutBack);
}

// Adds the offset to the button's position: with the default one, a button at (2, 3) puts the hand
// at (1.5, 2).
void Tutorial::PointAtButton(engine::SceneObject* button) {
    if (!hand || !button) return;
    engine::DOMove(hand->GetTransform(), button->GetTransform().GetPosition() + pointAtButton,
                   kHandMoveSeconds);
}

void Tutorial::FireClick() {
    if (!hand) return;
    if (auto* animator = hand->Get<engine::Animator>()) animator->SetTrigger("Click");
}

// Turns the panel itself on but everything under its first child off, so that a script can then
// show the one button it teaches.
void Tutorial::HideHintButtons() {
    if (!hintPanel) return;
    hintPanel->SetActive(true);
    if (auto* buttons = hintPanel->Child(0))
        for (auto* child : buttons->GetTransform().Children()) child->Owner().SetActive(false);
}

// The result keeps the order of `pieces`, which is the order the hand taps in: A, B, A gives the
// bubble of A, then that of B. A piece with no matching bubble adds nothing.
std::vector<CircleWordObjectOnClick*> Tutorial::DemonstrationBubbles(
    const std::vector<std::u16string>& pieces) const {
    std::vector<CircleWordObjectOnClick*> taken;
    std::vector<std::u16string> shown;
    if (!createCircleObjects) return taken;
    for (const auto& piece : pieces) {
        if (std::find(shown.begin(), shown.end(), piece) != shown.end()) continue;  // a repeated piece once
        for (auto* bubble : createCircleObjects->circleObjectsList) {
            if (!bubble || bubble->text != piece) continue;
            taken.push_back(bubble);
            shown.push_back(piece);
            break;
        }
    }
    return taken;
}

engine::Routine Tutorial::StartFirstTutorial() {
    LockInput();
    if (EventManager::instance) EventManager::instance->TutorialBegin();
    if (hintPanel) hintPanel->SetActive(false);  // no hints in the first lesson's level
    if (wizard) wizard->Owner().SetActive(true);
    co_await Wait(0.5);

    SoundHint();
    if (wizard) engine::DOFade(*wizard, 1, 0.75f);
    BubbleIn(0.5f, 0);
    co_await Wait(2);

    BubbleOut();
    co_await Wait(0.8);

    // The title grows from nothing in the middle of the screen, then goes back to its place.
    Vec3 titleAt{};
    if (categoryText) {
        auto& title = categoryText->GetTransform();
        engine::DOScale(title, Vec3{1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
        if (WordGameData::instance) categoryText->SetText(WordGameData::instance->GetCategoryName(userLevel));
        // Done in the same step that creates the tween, with no wait in between, so the title is
        // not seen at full size first.
        title.localScale = Vec3{0, 0, 1};
        // Read before the title is moved to the origin; the later DOMove needs this position to
        // bring it home.
        titleAt = title.GetPosition();
        title.SetPosition(Vec3::Zero());
    }
    co_await Wait(0.8);

    BubbleIn(0, 1);
    co_await Wait(2);

    if (categoryText) engine::DOMove(categoryText->GetTransform(), titleAt, 0.5f);
    BubbleOut();
    co_await Wait(0.5);

    // The grid first, while the bubbles wait out of sight.
    if (circlePanel) circlePanel->SetActive(false);
    // Has to come before the demonstration below, which picks from the words and bubbles of the
    // loaded level.
    GameController::loadLevel.Raise(userLevel);
    BubbleIn(0.25f, 2);
    co_await Wait(3.5);

    BubbleOut();
    co_await Wait(0.8);

    if (circlePanel) circlePanel->SetActive(true);
    BubbleIn(1, 3);
    co_await Wait(2.5);

    BubbleOut();
    if (wizard) engine::DOFade(*wizard, 0, 0.5f).SetDelay(0.5f);
    // Stored before the hand starts tapping, so a player who leaves during the demonstration
    // already has stage 1.
    PlayerPrefs::SetInt(Constants::tutorial, 1);
    if (inputManager) inputManager->SetActiveInputs();
    std::vector<WordContainerData*> unsolved;
    if (createWordObjects)
        for (const auto& [text, word] : createWordObjects->wordContainers)
            if (word && !word->isSolved) unsolved.push_back(word);
    std::vector<CircleWordObjectOnClick*> bubbles;
    if (!unsolved.empty()) {
        // The upper bound has to be exclusive: three unsolved words give an index of 0, 1 or 2.
        // The test for an empty list above keeps the index valid.
        const WordContainerData* word =
            unsolved[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(unsolved.size())))];
        bubbles = DemonstrationBubbles(word->syllableList);
    }
    NewHand();
    co_await Wait(1);

    // Each bubble takes 1.5 s: 0.5 s for the move, then the click and a pause of 1 s. A word of
    // three different pieces is shown in 4.5 s.
    for (auto* bubble : bubbles) {
        if (hand)
            engine::DOMove(hand->GetTransform(), bubble->GetTransform().GetPosition(), kHandMoveSeconds);
        co_await Wait(0.5);
        FireClick();
        co_await Wait(1);
    }
    if (hand) engine::DOMove(hand->GetTransform(), GetTransform().GetPosition(), kHandMoveSeconds);
    lesson_ = {};
}

// Sets thirdTutorialChecker first, so a third lesson started later in this scene keeps the board
// and does not load the level again. The wizard is not faded out at the end, since the third
// lesson goes on with him.
engine::Routine Tutorial::StartSecondTutorial() {
    thirdTutorialChecker = true;
    HideHintButtons();
    GameController::loadLevel.Raise(userLevel);
    if (wizard) wizard->Owner().SetActive(true);
    co_await Wait(0.5);

    SoundHint();
    if (wizard) engine::DOFade(*wizard, 1, 0.75f);
    BubbleIn(0.5f, 4);
    co_await Wait(2);

    BubbleOut();
    co_await Wait(0.5);

    BubbleIn(0.5f, 5);
    co_await Wait(3);

    BubbleOut();
    co_await Wait(0.5);

    if (takeALetterButton) takeALetterButton->SetActive(true);
    // Changes only the label; the freeHint flag was set when the lesson was started.
    if (takeALetterPriceText) takeALetterPriceText->SetText("0");
    BubbleOut();
    // The hand has 0.5 s to grow, then 0.5 s to move and another 0.5 s at rest before it clicks.
    NewHand();
    co_await Wait(0.5);

    PointAtButton(takeALetterButton);
    co_await Wait(1);

    // Only the buttons answer now (the bubbles stay locked): the player is led to the free letter,
    // which starts the third lesson.
    FireClick();
    PlayerPrefs::SetInt(Constants::tutorial, 2);
    if (inputManager && inputManager->eventSystem) inputManager->eventSystem->SetEnabled(true);
    lesson_ = {};
}

// Reports the tutorial as completed when this last lesson begins, not when it ends, so a lesson
// that is taught again sends the event again.
engine::Routine Tutorial::StartThirdTutorial() {
    if (EventManager::instance) EventManager::instance->TutorialCompleted();
    HideHintButtons();
    if (thirdTutorialChecker) {
        // The second lesson ran in this scene: its level is on the board already.
        if (hand) engine::DOMove(hand->GetTransform(), GetTransform().GetPosition(), 0.4f);
    } else {
        // No second lesson ran before this one in the scene, so the board still has to be built.
        GameController::loadLevel.Raise(userLevel);
    }
    if (wizard) wizard->Owner().SetActive(true);
    co_await Wait(0.5);

    if (wizard) engine::DOFade(*wizard, 1, 0.75f);
    BubbleIn(0.5f, 6);
    co_await Wait(2);

    BubbleOut();
    co_await Wait(0.5);

    BubbleIn(0.5f, 7);
    co_await Wait(3);

    BubbleOut();
    co_await Wait(0.5);

    if (takeALetterButton) takeALetterButton->SetActive(false);
    if (takeAWordButton) takeAWordButton->SetActive(true);
    if (takeAWordPriceText) takeAWordPriceText->SetText("0");
    BubbleOut();
    NewHand();
    co_await Wait(0.5);

    PointAtButton(takeAWordButton);
    co_await Wait(1);

    // The free word then plays with this hand, and its found word gives the bubbles back.
    FireClick();
    if (wizard) engine::DOFade(*wizard, 0, 0.5f).SetDelay(0.5f);
    PlayerPrefs::SetInt(Constants::tutorial, 3);
    if (inputManager && inputManager->eventSystem) inputManager->eventSystem->SetEnabled(true);
    lesson_ = {};
}

// lessonRunning is true from Run until the script empties lesson_ in its last statement.
nlohmann::ordered_json Tutorial::Describe() const {
    return {{"userLevel", userLevel},
            {"freeHint", freeHint},
            {"thirdTutorial", thirdTutorial},
            {"thirdTutorialChecker", thirdTutorialChecker},
            {"lessonRunning", static_cast<bool>(lesson_)}};
}
