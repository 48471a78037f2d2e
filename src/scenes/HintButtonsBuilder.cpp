/*
 * Lays out the hint bar at the foot of the game screen and later connects its buttons to the
 * board. Building and wiring are separate steps because the lessons need the finished bar, while
 * the wiring needs the lessons, the video offer and the gem bars. A hint that cannot be paid for
 * ends in one shared refusal, which shakes the visible gem counter and the free-gems button.
 */
#include "scenes/HintButtonsBuilder.h"

#include <string>

#include "board/TakeALetter.h"
#include "board/TakeAWord.h"
#include "content/Constants.h"
#include "economy/DifficultyText.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/WatchRewardedVideo.h"
#include "scenes/ScreenKit.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using screenkit::AddButton;
using screenkit::AddIcon;
using screenkit::AddImage;
using screenkit::AddText;
using screenkit::UiObject;

namespace {

// The bar is 168 high, so it spans -840 to -672 and leaves 120 of a 1920-high screen below it. The
// bubbles' floor wall is taken from its top edge and moves with it.
constexpr float kHintBarY = -756;                // leaves the bottom strip to the banner
constexpr Color kHintButton = screenkit::kMint;  // deep enough for the white prices on it
constexpr Color kLabel = Color::Hex(0xc9c5e6);
constexpr float kShakePixels = 22;
constexpr float kShakeSeconds = 0.45f;

// The counter swings sideways and comes to rest where it stood: "not enough gems".
void ShakeGemCounters(const std::vector<SceneObject*>& bars) {
    // Both the classic and the daily bar may be listed; the counter in a hidden one is passed
    // over, as is a null bar or one without a "Budget" child.
    for (SceneObject* bar : bars) {
        SceneObject* gems = bar ? bar->Find("Budget") : nullptr;
        if (!gems || !gems->ActiveInHierarchy()) continue;
        auto& t = gems->GetTransform();
        auto& tweens = engine::TweenManager::Of(gems->GetRuntime());
        // A shake still going is completed first, so repeated presses never walk the counter away.
        tweens.Kill(&t.localPosition, true);
        tweens.Punch(
            gems, &t.localPosition, [&t] { return t.localPosition; }, [&t](Vec3 v) { t.localPosition = v; },
            Vec3{kShakePixels, 0, 0}, kShakeSeconds, 8, 0.6f);
    }
}

}  // namespace

HintBarParts BuildHintBar(engine::Scene& scene, SceneObject& canvas) {
    HintBarParts parts;
    auto& bar = UiObject(scene, "HintBar", canvas, 0, kHintBarY, 1040, 168);
    AddImage(bar, "Panel", screenkit::kBar);
    auto& buttons = UiObject(scene, "Buttons", bar, 0, 0, 1040, 168);
    // Makes one priced hint button and hands its price text back through the last argument. The
    // price is written once, from the constant; a later change has to go through that text.
    auto hint = [&](const std::string& name, float x, const std::string& icon, int price,
                    engine::Text*& priceText) {
        auto& b = AddButton(scene, name, buttons, x, 0, 300, 128, "Button", kHintButton);
        b.punchOnPress = true;
        AddIcon(scene, b.Owner(), icon, -86, 4, 68);
        auto& cost = UiObject(scene, "Price", b.Owner(), 40, 0, 160, 80);
        AddIcon(scene, cost, "Gem", -44, 0, 44);
        priceText = &AddText(UiObject(scene, "PriceText", cost, 22, 2, 100, 70), std::to_string(price), 44,
                             Color::White());
        return &b;
    };
    // Buttons 300 wide at -350 and 350 end 20 short of the 1040 bar's edges, and leave 134 on
    // either side of the round shuffle button in the middle.
    parts.takeALetter =
        hint("TakeALetterButton", -350, "IconHint", Constants::takeALetterCost, parts.takeALetterPrice);
    parts.takeAWord =
        hint("TakeAWordButton", 350, "IconStar", Constants::takeAWordCost, parts.takeAWordPrice);
    auto& shuffle = AddButton(scene, "ShuffleButton", buttons, 0, 0, 132, 132, "Circle", screenkit::kButton);
    shuffle.punchOnPress = true;
    AddIcon(scene, shuffle.Owner(), "IconShuffle", 0, 0, 76);
    parts.bar = &bar;
    parts.shuffle = &shuffle;
    return parts;
}

// Call once per bar: each call adds the hint components and another listener to the buttons. The
// shuffle button is not wired here.
void WireHintButtons(const HintBarParts& hints, const HintWiring& wiring) {
    // Too few gems: the counter says so, and the free-gems button shakes when it has a video to offer.
    auto refused = [bars = wiring.gemBars, offer = wiring.videoOffer] {
        // The bars and the offer are captured by copy, because the wiring may be a temporary that
        // is gone long before a button is pressed.
        ShakeGemCounters(bars);
        if (offer) offer->ShakeButton();
    };

    auto& letter = hints.takeALetter->Owner().Add<TakeALetter>();
    letter.createWordObjects = wiring.grid;
    letter.tutorial = wiring.lessons;
    letter.cannotAfford = refused;
    hints.takeALetter->AddListener([&letter] { letter.TakeALetterHint(); }, &letter);

    auto& word = hints.takeAWord->Owner().Add<TakeAWord>();
    word.createWordObjects = wiring.grid;
    word.createCircleObjects = wiring.bubbles;
    word.inputManager = wiring.input;
    word.tutorial = wiring.lessons;
    // Only the word hint is given the hand and its resting place, along with the bubbles and the
    // input; the letter hint works from the grid and the lessons.
    word.handObject = wiring.hand;
    word.handTransform = wiring.handRest;
    word.cannotAfford = refused;
    hints.takeAWord->AddListener([&word] { word.TakeAWordHint(); }, &word);
}

void AddDifficultyLabel(engine::Scene& scene, SceneObject& upperBar) {
    // At -47 and 30 high, the label covers -62 to -32, just inside the lower edge of a 128-high
    // bar, and shares the level text's -40 offset.
    auto& label = UiObject(scene, "DifficultyText", upperBar, -40, -47, 300, 30);
    auto& difficulty = label.Add<DifficultyText>();
    // The text starts with the current mode's name, and the component keeps the pointer to it.
    difficulty.difficultyText = &AddText(label, DifficultyText::ModeName(), 24, kLabel);
}
