#include "scenes/LessonsBuilder.h"

#include "platform/core/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HintButtonsBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/WizardBuilder.h"
#include "screens/Tutorial.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using screenkit::AddImage;
using screenkit::AddLabel;
using screenkit::AddText;
using screenkit::UiObject;

namespace {

constexpr int kLayerOrder = 5;             // above the board, below the popups
constexpr Vec3 kTutorialAt{380, -640, 0};  // the lessons' hands come from here, above the word hint
constexpr Vec3 kOutOfSight{1500, -1500, 0};
constexpr engine::Vec2 kHandSize{80, 100};

// The hand: its picture hangs below the object, so the fingertip is the object's own point and a
// move to a bubble's or button's position puts the fingertip on it. "Click" squeezes the picture.
SceneObject& MakeHand(engine::Scene& scene, engine::Transform* parent) {
    auto& hand = scene.Create("Hand", parent);
    hand.Add<engine::RectTransform>().size = kHandSize;
    auto& picture = scene.Create("Picture", hand);
    picture.GetTransform().localPosition = {0, -kHandSize.y * 0.5f, 0};
    picture.Add<engine::RectTransform>().size = kHandSize;
    AddImage(picture, "Hand", Color::White()).preserveAspect = true;
    auto& animator = hand.Add<engine::Animator>();
    animator.OnTrigger("Click", [&picture] {
        auto& t = picture.GetTransform();
        engine::TweenManager::Of(picture.GetRuntime()).Kill(&t);
        t.localScale = Vec3::One();
        engine::DOPunchScale(t, {-0.2f, -0.2f, 0}, 0.35f, 2, 0.5f);
    });
    return hand;
}

}  // namespace

Lessons BuildLessons(engine::Scene& scene, const LessonParts& parts) {
    auto& layer = engine::Canvas::Create(scene, "LessonCanvas");
    layer.sortingOrder = kLayerOrder;

    auto& wizard = BuildWizard(scene, layer.Owner(), {.x = -330, .y = -490}, true);
    auto& wizardGroup = wizard.Add<engine::CanvasGroup>();
    wizardGroup.alpha = 0;
    wizard.SetActive(false);

    // The speech bubble grows from nothing; its tail points down at the wizard.
    auto& bubble = AddSpeechBubble(scene, layer.Owner(), "TalkingBubble",
                                   {.x = 150, .y = -300, .w = 720, .h = 280}, {-250, -140});
    bubble.GetTransform().localScale = {0, 0, 1};
    auto& words = AddLabel(scene, bubble, "TalkingBubbleText", {.w = 660, .h = 240}, "",
                           {.size = 44, .color = screenkit::kInk});

    auto& rest = UiObject(scene, "HandRest", layer.Owner(), {});
    auto& hintHand = MakeHand(scene, &rest.GetTransform());
    hintHand.SetName("HintHand");
    hintHand.GetTransform().localPosition = kOutOfSight;
    hintHand.GetTransform().localScale = {2, 2, 1};

    auto& lessonObject = UiObject(scene, "Tutorial", layer.Owner(), {.x = kTutorialAt.x, .y = kTutorialAt.y});
    auto& tutorial = lessonObject.Add<Tutorial>();
    tutorial.createWordObjects = parts.grid;
    tutorial.createCircleObjects = parts.bubbles;
    tutorial.inputManager = parts.input;
    if (parts.hints) {
        tutorial.hintPanel = parts.hints->bar;
        tutorial.takeALetterButton = &parts.hints->takeALetter->Owner();
        tutorial.takeAWordButton = &parts.hints->takeAWord->Owner();
        tutorial.takeALetterPriceText = parts.hints->takeALetterPrice;
        tutorial.takeAWordPriceText = parts.hints->takeAWordPrice;
    }
    tutorial.categoryText = parts.categoryText;
    tutorial.wizard = &wizardGroup;
    tutorial.talkingBubble = &bubble;
    tutorial.talkingBubbleText = &words;
    tutorial.circlePanel = parts.bubblePanel;
    // A new copy grows from nothing to twice its size.
    tutorial.guide = [](engine::Scene& s, engine::Transform* parent) -> SceneObject& {
        auto& hand = MakeHand(s, parent);
        hand.GetTransform().localScale = {0, 0, 1};
        return hand;
    };
    // The fingertip is the hand's own point: it stands on the button to point at it.
    tutorial.pointAtButton = {0, 0.1f, 0};
    return {&tutorial, &hintHand, &rest.GetTransform()};
}
