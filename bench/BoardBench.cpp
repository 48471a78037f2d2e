// The board's two costs that matter on a phone: building a level (once per scene load) and one frame of
// play with a full board (every frame). Headless, on the manual clock; a frame at 30 fps has 33 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/CircleWordObjectOnClick.h"
#include "board/CreateCircleWordObjects.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/StartAnimations.h"
#include "content/Constants.h"
#include "content/WordGameData.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/Scenes.h"

namespace {

// The game scene with its lessons stage at 0 (the store's default), so it builds no level itself.
std::unique_ptr<engine::Runtime> OpenGameScene() {
    auto runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
    RegisterAllScenes(*runtime);
    runtime->LoadImmediately("GameScene");
    engine::RuntimeLoop(*runtime).AdvanceFrames(2);
    return runtime;
}

// Ten words of three to five letters: three full rows.
WordContainer TenWords() {
    WordContainer level;
    level.categoryName = "MEYVELER";
    level.categoryList.emplace_back(std::vector<std::string>{"NAR", "ÇAY", "ELMA", "ÜZÜM", "ERİK"});
    level.categoryList.emplace_back(std::vector<std::string>{"ARMUT", "KİRAZ", "İNCİR", "ÇİLEK", "KAVUN"});
    return level;
}

void BM_LoadLevelOfTenWords(benchmark::State& state) {
    auto runtime = OpenGameScene();
    engine::RuntimeLoop loop(*runtime);
    for (auto _ : state) {
        state.PauseTiming();
        GameObjectPool::instance->RefreshPoolForNextLevel();
        runtime->Load("GameScene");
        loop.AdvanceFrames(2);
        WordGameData::instance->loadedGameData.wordList.at(0) = TenWords();
        auto* controller = runtime->FindInActiveScene<GameController>();
        state.ResumeTiming();
        controller->LoadLevel(0);
        benchmark::DoNotOptimize(controller);
    }
    // What the pool keeps (its children) and what the level took from it: the lists a move searches.
    state.counters["pooled"] = static_cast<double>(GameObjectPool::instance->GetTransform().ChildCount());
    state.counters["cellsTaken"] =
        static_cast<double>(GameObjectPool::instance->usedSquareWordObjectsList.size());
    state.counters["bubblesTaken"] =
        static_cast<double>(GameObjectPool::instance->usedCircleWordObjectsList.size());
    // Everything the pool made: the same after one level as after thousands, or it leaks.
    auto* pool = GameObjectPool::instance;
    state.counters["owned"] = static_cast<double>(
        pool->usedCircleWordObjectsList.size() + pool->unusedCircleWordObjectsList.size() +
        pool->usedSquareWordObjectsList.size() + pool->unusedSquareWordObjectsList.size() +
        pool->usedWordContainerObjectsList.size() + pool->unusedWordContainerObjectsList.size() +
        pool->usedRowObjectsList.size() + pool->unusedRowObjectsList.size());
}
BENCHMARK(BM_LoadLevelOfTenWords)->Unit(benchmark::kMicrosecond);

// Forty bubbles resting on the board, drifting and touching: input, physics, start/update, tweens and
// the late layout pass of one frame of 0.02 s (one fixed step, as in its floor), without drawing. A
// classic level is under way (the lessons are over, so none starts its tweens now and then), its
// bubbles swapped for the forty: the frame BM_SteadyFrameAllocations counts.
void BM_FrameOfFullBoard(benchmark::State& state) {
    engine::PlayerPrefs::SetInt(Constants::tutorial, 3);
    auto runtime = OpenGameScene();
    // The first lesson's bubbles go back to the pool: the board holds the forty alone.
    GameObjectPool::instance->RefreshPoolForNextLevel();
    auto* bubbles = runtime->FindInActiveScene<CreateCircleWordObjects>();
    static const char16_t* pieces[] = {u"A", u"ÇA", u"KAR", u"ŞEMS"};
    bubbles->syllableList.clear();
    for (int i = 0; i < 40; ++i) bubbles->syllableList.emplace_back(pieces[i % 4]);
    bubbles->InstantiateCircleGameObjects();
    runtime->FindInActiveScene<StartAnimations>()->CircleWordAnimations(true);
    engine::RuntimeLoop loop(*runtime);
    loop.AdvanceSeconds(8.0);
    for (auto _ : state) loop.AdvanceFrames(1, 0.02);
    state.counters["bubbles"] = static_cast<double>(bubbles->GetTransform().ChildCount());
    if (auto* world = engine::PhysicsWorld::Find(*runtime))
        state.counters["bodies"] = static_cast<double>(world->BodyCount());
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_FrameOfFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
