/*
 * Plays the board's entry as a chain of delayed tweens. The grid pass gives the cells of unsolved
 * words rising delays and collects the solved words; a delayed call then starts the bubble pass
 * once the cells are done. The bubble pass reveals the collected words and spreads the bubbles
 * over the ring. While the component is enabled, StartCircleAnim can start the bubble pass alone.
 */
#include "board/StartAnimations.h"

#include <cmath>
#include <string>

#include "board/CircleWordObjectOnClick.h"
#include "board/InputManager.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "platform/data/Text.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"
#include "services/SoundManager.h"

namespace {
constexpr float kCellStagger = 0.04f;
constexpr float kCellGrowSeconds = 0.1f;
constexpr float kBubbleStagger = 0.1f;
constexpr float kRingRadius = 4;
constexpr float kRingLift = 0.5f;
constexpr float kLettersFadeSeconds = 0.1f;
constexpr engine::Vec3 kFullCell{1, 1, 0};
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

void StartAnimations::SquareWordAnimations() {
    // k is one more than the number of cells scheduled so far, and j is the place within the word.
    // A first word of three cells starts at 0.04, 0.08 and 0.12 seconds, k becomes 4, and the next
    // word goes on at 0.16.
    int k = 1;
    if (squareObjectPanel) {
        for (engine::Transform* row : squareObjectPanel->Children()) {
            for (engine::Transform* wordObject : row->Children()) {
                auto* word = wordObject->Owner().Get<WordContainerData>();
                if (!word) continue;
                if (word->isSolved) {
                    // A solved word is at full size at once and adds nothing to k, so it leaves no
                    // gap in the rhythm. Its letters and colour wait for the bubble pass.
                    for (auto* cell : wordObject->Children()) cell->localScale = kFullCell;
                    solvedHintsList.push_back(word);
                    continue;
                }
                int j = 0;
                for (engine::Transform* cell : wordObject->Children()) {
                    engine::DOScale(*cell, kFullCell, kCellGrowSeconds)
                        .SetDelay(static_cast<float>(j + k) * kCellStagger);
                    // A single letter revealed by a hint is switched on now, without waiting for
                    // the cell's own delay.
                    if (auto* data = cell->Owner().Get<WordCellData>(); data && data->isSolved)
                        data->ShowWordCell();
                    ++j;
                }
                k += static_cast<int>(wordObject->ChildCount());
            }
        }
    }
    // With ten growing cells k is 11: the last cell ends at 0.5 seconds and the bubbles follow at
    // 0.54.
    engine::TweenManager::Of(GetRuntime())
        .DelayedCall(&Owner(), static_cast<float>(k) * kCellStagger + kCellGrowSeconds,
                     [this] { CircleWordAnimations(false); });
}

void StartAnimations::CircleWordAnimations(bool isShuffle) {
    // A shuffle skips this, or the solved words would fade in and punch again each time.
    if (!isShuffle && inputManager) {
        engine::Color color = inputManager->CurrentPalette().circleColor;
        for (auto* word : solvedHintsList)
            if (word) word->LoadSavedWords(color);
    }
    if (!circleObjectPanel) return;
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    // This carries over from bubble to bubble, so a long piece also slows those after it. Pieces
    // of 2, 3 and 4 letters in that order grow in 0.1, 0.15 and 0.25 seconds.
    float scaleDuration = 0.1f;
    const auto bubbles = circleObjectPanel->Children();
    const float n = static_cast<float>(bubbles.size());
    const engine::Vec3 center = circleObjectPanel->GetPosition() + engine::Vec3{0, kRingLift, 0};
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        engine::Transform& b = *bubbles[i];
        engine::Transform* letters = b.ChildCount() > 0 ? b.GetChild(0) : nullptr;
        auto* text = letters ? letters->Owner().Get<engine::WorldText>() : nullptr;
        // The length is counted in UTF-16 units, because an accented letter would count as two
        // bytes in UTF-8.
        const std::size_t m = text ? engine::Utf8ToUtf16(text->text).size() : 0;
        const float start = static_cast<float>(i) * kBubbleStagger;

        // Four bubbles land at a quarter, a half, three quarters and a full turn: right, bottom,
        // left and top.
        b.SetPosition(RandomCircle(center, kRingRadius, (1 / n) * static_cast<float>(i + 1)));
        engine::SceneObject* object = &b.Owner();
        tweens.DelayedCall(&Owner(), start, [object] { object->SetActive(true); });

        float s;
        if (m == 3) {
            s = 2;
            scaleDuration += 0.05f;
        } else if (m == 2) {
            s = 1.5f;
        } else if (m == 1) {
            s = 1.25f;
        } else {
            s = 2.5f;
            scaleDuration += 0.1f;
        }
        if (auto* bubble = b.Owner().Get<CircleWordObjectOnClick>()) bubble->startSize = {s, s, 0};
        engine::DOScale(b, engine::Vec3{s, s, 0}, scaleDuration).SetDelay(start).OnComplete([] {
            if (SoundManager::instance) SoundManager::instance->BubbleSound();
        });
        // The inverse scale cancels the bubble's final size: at s = 2 the letters get 0.5, so they
        // look the same size on every bubble.
        if (letters) letters->localScale = {1 / s, 1 / s, 0};
        if (text) engine::DOFade(*text, 1, kLettersFadeSeconds).SetDelay(start + scaleDuration);
    }
}

engine::Vec3 StartAnimations::RandomCircle(engine::Vec3 center, float radius, float index) {
    const float a = index * 360 * 0.017453292f;
    return {center.x + std::sin(a) * radius, center.y + std::cos(a) * radius, center.z};
}
