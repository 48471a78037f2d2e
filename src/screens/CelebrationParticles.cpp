/*
 * Starts endless fall and spin tweens on the object's children each time it is enabled. A piece
 * first finishes a partial fall from a random height, then loops over the full height.
 */
#include "screens/CelebrationParticles.h"

#include "platform/core/Random.h"
#include "platform/tween/TweenManager.h"

void CelebrationParticles::OnEnable() {
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    const auto& pieces = GetTransform().Children();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Transform& piece = *pieces[i];
        // Enabling again would otherwise stack new loops on the ones still running.
        tweens.Kill(&piece);
        // Spread evenly with a little jitter, so the first frame already looks like a shower.
        const float x = -width * 0.5f + width * (static_cast<float>(i) + engine::Random::Value()) /
                                            static_cast<float>(pieces.size());
        // The share of the fall already done. With height 1600, a phase of 0.25 starts at y = 400
        // and leaves 1200 to fall in 0.75 of the time, so the first fall has the same speed as the
        // later ones.
        const float phase = engine::Random::Value();
        piece.localPosition = {x, height * 0.5f - phase * height, 0};
        const float seconds = fallSeconds * (0.8f + 0.4f * engine::Random::Value());
        engine::DOLocalMoveY(piece, -height * 0.5f, seconds * (1 - phase))
            .SetEase(engine::Ease::Linear)
            .OnComplete([&piece, this, seconds] {
                // Back to the top before the looping tween is made, so it covers the full height.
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
