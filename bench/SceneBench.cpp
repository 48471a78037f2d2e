// Building and loading a scene of 500 objects: the cost of every scene change in the game.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"

namespace {

// A component with the usual hooks, so awake/enable/start are part of the measure.
class Probe : public engine::Component {
public:
    int updates = 0;
    void Awake() override { ++updates; }
    void Update() override { ++updates; }
};

// 500 objects: 50 rows of one parent and 9 children, each with a component.
void BuildFiveHundred(engine::Scene& scene) {
    for (int row = 0; row < 50; ++row) {
        auto& parent = scene.Create("Row" + std::to_string(row));
        parent.Add<Probe>();
        for (int i = 0; i < 9; ++i) {
            auto& child = scene.Create("Cell" + std::to_string(i), parent);
            child.GetTransform().localPosition = {static_cast<float>(i), static_cast<float>(row), 0};
            child.Add<Probe>();
        }
    }
}

void BM_LoadSceneOf500Objects(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    engine::RuntimeLoop loop{runtime};
    runtime.RegisterScene("A", BuildFiveHundred);
    runtime.RegisterScene("B", BuildFiveHundred);
    bool flip = false;
    for (auto _ : state) {
        // Unload the previous scene, build and awake the next, and run its first frame (Start).
        runtime.Load(flip ? "A" : "B");
        loop.AdvanceFrames(1);
        loop.AdvanceFrames(1);
        flip = !flip;
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_LoadSceneOf500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
