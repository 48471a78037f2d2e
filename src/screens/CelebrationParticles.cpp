/*
 * Scatters confetti pieces over an area and keeps them falling and spinning with endless tweens.
 * OnEnable picks the parents, and Fall restarts the children of each one.
 */
#include "screens/CelebrationParticles.h"

#include "content/ComfortOptions.h"
#include "platform/core/Random.h"
#include "platform/tween/TweenManager.h"

void CelebrationParticles::OnEnable() {
    if (showers.empty()) {
        Fall(GetTransform());
        return;
    }
    for (engine::SceneObject* shower : showers) {
        if (!shower) continue;
        shower->SetActive(true);
        Fall(shower->GetTransform());
    }
}

void CelebrationParticles::Fall(engine::Transform& shower) {
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    const auto& pieces = shower.Children();
    // With reduced motion the celebration keeps its popup and sound but throws no confetti.
    const bool still = ComfortOptions::ReducedMotion();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Transform& piece = *pieces[i];
        // Clears the loops of an earlier showing; they never end by themselves and would compete
        // with the new ones.
        tweens.Kill(&piece);
        piece.Owner().SetActive(!still);
        if (still) continue;
        // Spread evenly with a little jitter, so the first frame already looks like a shower.
        const float x = -width * 0.5f + width * (static_cast<float>(i) + engine::Random::Value()) /
                                            static_cast<float>(pieces.size());
        const float phase = engine::Random::Value();
        // The first fall covers only what is left below the start, in the matching share of the
        // time. With height 1600 and phase 0.25 the piece starts at y 400 and falls 1200 in 0.75
        // of seconds, the same speed as the full loops that follow.
        piece.localPosition = {x, height * 0.5f - phase * height, 0};
        const float seconds = fallSeconds * (0.8f + 0.4f * engine::Random::Value());
        engine::DOLocalMoveY(piece, -height * 0.5f, seconds * (1 - phase))
            .SetEase(engine::Ease::Linear)
            .OnComplete([&piece, this, seconds] {
                // Back to the top first, so the endless loop repeats the whole height and not the
                // shortened first fall.
                piece.localPosition.y = height * 0.5f;
                engine::DOLocalMoveY(piece, -height * 0.5f, seconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1);
            });
        engine::DORotate(piece, phase > 0.5f ? 360.0f : -360.0f, seconds * 0.7f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}
