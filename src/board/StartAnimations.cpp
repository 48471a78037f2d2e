/*
 * Plays the entry of a level's board in two stages: the cells of the answer grid grow in one
 * running wave, then a delayed call brings in the bubbles. The first stage collects the words that
 * were solved beforehand in solvedHintsList, and the second colours them from the input's palette,
 * so it relies on the first having run. The bubble stage can also be started through the
 * StartCircleAnim event while this component is enabled; its flag then tells a shuffle from a
 * first entry.
 */
#include "board/StartAnimations.h"

#include <cmath>
#include <string>

#include "board/CircleWordObjectOnClick.h"
#include "board/InputManager.h"
#include "board/StillBubbleLayout.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/ComfortOptions.h"
#include "platform/data/Text.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"
#include "services/SoundManager.h"

namespace {
// The cell times are used as they are; the bubble times below are multiplied by the comfort pace.
constexpr float kCellStagger = 0.04f;
constexpr float kCellGrowSeconds = 0.1f;
constexpr float kBubbleStagger = 0.1f;
constexpr float kRingRadius = 4;
constexpr float kRingLift = 0.5f;
constexpr float kLettersFadeSeconds = 0.1f;
constexpr engine::Vec3 kFullCell{1, 1, 0};
constexpr float kStillGap = 0.06f;  // between resting bubbles that do not drift
}  // namespace

void StartAnimations::OnEnable() {
    StartCircleAnim.Add(this, [this](bool isShuffle) { CircleWordAnimations(isShuffle); });
}

void StartAnimations::OnDisable() {
    StartCircleAnim.Remove(this);
}

void StartAnimations::StartAnimationsInOrder() {
    SquareWordAnimations();
}

// k counts the cells of the unsolved words passed so far, starting at 1, so the wave runs on from
// word to word. With open words of 3 and 4 cells the delays go from 0.04 to 0.28 s, and the
// bubbles follow at 8 * 0.04 + 0.1 = 0.42 s, after the last cell has finished at 0.38 s.
void StartAnimations::SquareWordAnimations() {
    int k = 1;
    if (squareObjectPanel) {
        for (engine::Transform* row : squareObjectPanel->Children()) {
            for (engine::Transform* wordObject : row->Children()) {
                auto* word = wordObject->Owner().Get<WordContainerData>();
                if (!word) continue;
                // A solved word stands at full size at once and adds nothing to k, so it leaves no
                // gap in the wave.
                if (word->isSolved) {
                    for (auto* cell : wordObject->Children()) cell->localScale = kFullCell;
                    solvedHintsList.push_back(word);
                    continue;
                }
                int j = 0;
                for (engine::Transform* cell : wordObject->Children()) {
                    engine::DOScale(*cell, kFullCell, kCellGrowSeconds)
                        .SetDelay(static_cast<float>(j + k) * kCellStagger);
                    // A single letter already revealed in an open word is shown right away, while
                    // its cell still waits to grow.
                    if (auto* data = cell->Owner().Get<WordCellData>(); data && data->isSolved)
                        data->ShowWordCell();
                    ++j;
                }
                k += static_cast<int>(wordObject->ChildCount());
            }
        }
    }
    engine::TweenManager::Of(GetRuntime())
        .DelayedCall(&Owner(), static_cast<float>(k) * kCellStagger + kCellGrowSeconds,
                     [this] { CircleWordAnimations(false); });
}

// A shuffle skips the colouring of saved words and only replays the bubbles' entry.
void StartAnimations::CircleWordAnimations(bool isShuffle) {
    if (!isShuffle && inputManager) {
        engine::Color color = inputManager->CurrentPalette().circleColor;
        for (auto* word : solvedHintsList)
            if (word) word->LoadSavedWords(color);
    }
    if (!circleObjectPanel) return;
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    // With reduced motion the bubbles do not drift in from the ring: they come in where they will
    // rest, quicker, and stay there.
    const bool still = ComfortOptions::ReducedMotion();
    const float pace = ComfortOptions::MotionPace();
    // Carried from bubble to bubble, not reset: sizes 2.0, 1.5 and 2.5 in a row grow in 0.15, 0.15
    // and 0.25 s before the pace is applied.
    float scaleDuration = 0.1f;
    const auto bubbles = circleObjectPanel->Children();
    const float n = static_cast<float>(bubbles.size());
    const engine::Vec3 center = circleObjectPanel->GetPosition() + engine::Vec3{0, kRingLift, 0};
    std::vector<float> sizes;
    std::vector<float> radii;
    for (engine::Transform* b : bubbles) {
        engine::Transform* letters = b->ChildCount() > 0 ? b->GetChild(0) : nullptr;
        auto* text = letters ? letters->Owner().Get<engine::WorldText>() : nullptr;
        // Counted in UTF-16 units, since an accented letter takes several bytes in UTF-8 and would
        // make its bubble too big. Missing text counts as 0 and gets the largest size, like four
        // or more letters.
        const std::size_t m = text ? engine::Utf8ToUtf16(text->text).size() : 0;
        const float s = m == 3 ? 2.0f : m == 2 ? 1.5f : m == 1 ? 1.25f : 2.5f;
        sizes.push_back(s);
        auto* collider = b->Owner().Get<engine::CircleCollider2D>();
        // Room for it at its selected size, so a tap on a still bubble never nudges its neighbours.
        radii.push_back((collider ? collider->radius : 0.5f) * s * CircleWordObjectOnClick::kSelectedGrowth);
    }
    // Empty unless the bubbles are still, so rest may be indexed only in that case.
    const std::vector<engine::Vec3> rest =
        still ? StillBubbleLayout::Place(circleObjectPanel->GetPosition(), radii, kStillGap)
              : std::vector<engine::Vec3>{};
    // Larger text grows the letters, never past what the smallest bubble holds.
    const float letterScale = ComfortOptions::TextScale();
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        engine::Transform& b = *bubbles[i];
        engine::Transform* letters = b.ChildCount() > 0 ? b.GetChild(0) : nullptr;
        auto* text = letters ? letters->Owner().Get<engine::WorldText>() : nullptr;
        const float start = static_cast<float>(i) * kBubbleStagger * pace;

        b.SetPosition(still ? rest[i]
                            : RandomCircle(center, kRingRadius, (1 / n) * static_cast<float>(i + 1)));
        engine::SceneObject* object = &b.Owner();
        tweens.DelayedCall(&Owner(), start, [object] { object->SetActive(true); });

        const float s = sizes[i];
        if (s == 2.0f)
            scaleDuration += 0.05f;
        else if (s == 2.5f)
            scaleDuration += 0.1f;
        if (auto* bubble = b.Owner().Get<CircleWordObjectOnClick>()) bubble->startSize = {s, s, 0};
        engine::DOScale(b, engine::Vec3{s, s, 0}, scaleDuration * pace).SetDelay(start).OnComplete([] {
            if (SoundManager::instance) SoundManager::instance->BubbleSound();
        });
        // Undoes the bubble's own scale, so letters come out equally large on every bubble: at
        // size 2 and text scale 1 they get 0.5.
        if (letters) letters->localScale = {letterScale / s, letterScale / s, 0};
        if (text) engine::DOFade(*text, 1, kLettersFadeSeconds * pace).SetDelay(start + scaleDuration * pace);
    }
}

// index is a fraction of a full turn, clockwise from the top because sine drives x and cosine y.
// Four bubbles get 0.25, 0.5, 0.75 and 1: right, bottom, left and top.
engine::Vec3 StartAnimations::RandomCircle(engine::Vec3 center, float radius, float index) {
    const float a = index * 360 * 0.017453292f;
    return {center.x + std::sin(a) * radius, center.y + std::cos(a) * radius, center.z};
}
