// The tween manager's per-frame cost with a screen's worth of running tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/tween/TweenManager.h"

namespace {

// Times the tween manager alone while it drives a fixed mix of looping tweens. An empty scene is
// loaded, one object is created per tween, and a single frame runs before timing begins. The timed
// loop then calls the manager directly, so the rest of the runtime's frame stays out of the
// figure.
void BM_TweenManagerUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime rt(std::make_unique<engine::ManualClock>());
    engine::RuntimeLoop loop{rt};
    rt.RegisterScene("Bench", [](engine::Scene&) {});
    rt.LoadImmediately("Bench");
    auto& tweens = engine::TweenManager::Of(rt);
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < count; ++i) objects.push_back(&rt.CreateObject("Cell"));
    // A mix like a busy board: moves, scales, yoyo pulses, plain floats.
    std::vector<float> values(static_cast<std::size_t>(count));
    // The remainder picks the kind, so the registered count of 1000 gives 250 tweens of each.
    for (int i = 0; i < count; ++i) {
        auto& t = objects[static_cast<std::size_t>(i)]->GetTransform();
        switch (i % 4) {
            case 0:
                engine::DOMove(t, {5, 3, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::DOScale(t, 1.2f, 0.5f).SetEase(engine::Ease::OutBack).SetLoops(-1);
                break;
            case 2:
                engine::DOLocalMoveY(t, 4, 1)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                break;
            default: {
                // The getter and setter keep a reference to this element after the block ends, so
                // the vector must not grow or shrink while the tweens run. For i = 7 the tween
                // drives values[7] from 0 towards 1.
                float& v = values[static_cast<std::size_t>(i)];
                tweens
                    .To(
                        objects[static_cast<std::size_t>(i)], &v, [&v] { return v; },
                        [&v](float x) { v = x; }, 1.0f, 0.75f)
                    .SetLoops(-1);
            }
        }
    }
    loop.AdvanceFrames(1);  // every tween has started
    for (auto _ : state) tweens.Update();
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    // Counting each tween as an item makes the reported rate tweens per second, comparable between
    // different counts.
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_TweenManagerUpdate)->Arg(1000);
