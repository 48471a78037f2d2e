// Heap allocations of a steady frame (no tween starting, no text changing): a phone's frame should
// allocate nothing. The whole bench binary counts its allocations through the global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "board/CreateCircleWordObjects.h"
#include "board/GameObjectPool.h"
#include "board/StartAnimations.h"
#include "content/Constants.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/Scenes.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// GCC pairs the inlined malloc below with the library's delete and warns; both sides are ours here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The game scene with forty bubbles resting on the board, as in BM_FrameOfFullBoard: a classic level
// under way (the lessons are over, so no lesson starts its tweens now and then), its bubbles swapped
// for the forty.
std::unique_ptr<engine::Runtime> SettledBoard() {
    engine::PlayerPrefs::SetInt(Constants::tutorial, 3);
    auto runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
    RegisterAllScenes(*runtime);
    runtime->LoadImmediately("GameScene");
    engine::RuntimeLoop loop(*runtime);
    loop.AdvanceFrames(2);
    GameObjectPool::instance->RefreshPoolForNextLevel();
    auto* bubbles = runtime->FindInActiveScene<CreateCircleWordObjects>();
    static const char16_t* pieces[] = {u"A", u"ÇA", u"KAR", u"ŞEMS"};
    bubbles->syllableList.clear();
    for (int i = 0; i < 40; ++i) bubbles->syllableList.emplace_back(pieces[i % 4]);
    bubbles->InstantiateCircleGameObjects();
    runtime->FindInActiveScene<StartAnimations>()->CircleWordAnimations(true);
    loop.AdvanceSeconds(8.0);
    return runtime;
}

void BM_SteadyFrameAllocations(benchmark::State& state) {
    auto runtime = SettledBoard();
    engine::RuntimeLoop loop(*runtime);
    long long frames = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        loop.AdvanceFrames(1);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames ? frames : 1);
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

// The drawing alone of a classic level at rest, its sprites and texts made once.
void BM_SteadyDrawAllocations(benchmark::State& state) {
    engine::PlayerPrefs::SetInt(Constants::tutorial, 3);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    RegisterAllScenes(runtime);
    runtime.LoadImmediately("GameScene");
    engine::RuntimeLoop(runtime).AdvanceSeconds(6.0);
    engine::OffscreenRenderer out(1080, 1920);
    out.DrawFrame(runtime);
    out.DrawFrame(runtime);
    long long frames = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        out.DrawFrame(runtime);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames ? frames : 1);
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_SteadyDrawAllocations)->Unit(benchmark::kMillisecond);

}  // namespace
