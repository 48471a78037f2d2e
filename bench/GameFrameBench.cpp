// What the player's phone does most: drawing the game scene in the middle of a level, and reading
// the content of both languages at start. Each has a floor in bench/floors (bench/floors.sh).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/Constants.h"
#include "content/LevelManager.h"
#include "content/LevelSystemInfo.h"
#include "content/WordGameData.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/data/Resources.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/Scenes.h"

namespace {

// A classic level played from its start, its entry animations over: the picture of most frames.
void BM_DrawGameSceneOffscreen(benchmark::State& state) {
    engine::PlayerPrefs::SetInt(Constants::tutorial, 3);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    RegisterAllScenes(runtime);
    runtime.LoadImmediately("GameScene");
    engine::RuntimeLoop loop(runtime);
    loop.AdvanceSeconds(6.0);
    engine::OffscreenRenderer out(1080, 1920);
    out.DrawFrame(runtime);  // sprites and texts made once, as in a running game
    for (auto _ : state) {
        out.DrawFrame(runtime);
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = out.GetRenderer().LastFrame().quads;
    state.counters["texts"] = out.GetRenderer().LastFrame().texts;
    state.counters["textRenders"] = out.GetRenderer().LastFrame().textRenders;
    state.counters["backdropPainted"] = out.GetRenderer().LastFrame().backdropPainted;
    state.counters["stretchedCopies"] = out.GetRenderer().LastFrame().stretchedCopies;
    state.counters["blendedByHand"] = out.GetRenderer().LastFrame().blendedByHand;
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_DrawGameSceneOffscreen)->Unit(benchmark::kMillisecond);

// The classic and daily words and the level systems of Turkish and English, from the files.
void BM_LoadAllContent(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    auto& holder = runtime.CreateObject("Content");
    auto& data = holder.Add<WordGameData>();
    for (auto _ : state) {
        for (const char* lang : {"TR", "EN"}) {
            engine::PlayerPrefs::SetString(Constants::langCode, lang);
            data.LoadFromJson(lang);
            data.LoadDailyGameFromJson(lang);
            LevelSystemInfo info;
            const auto text = engine::Resources::LoadText(std::string("LevelInfos/") + lang);
            if (text) LevelManager::ReadLevelSystem(*text, info, "level system");
            benchmark::DoNotOptimize(info);
        }
    }
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
