// Whole-game throughput: the bot plays real levels through the real input, headless, on the manual
// clock. The figure is levels per second of wall time; `--bot 200` reports the same from the shell.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/Bot.h"

namespace {

void BM_BotPlaysLevels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    int played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = std::filesystem::temp_directory_path() /
                         ("tess-bot-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        state.ResumeTiming();
        Bot::Options options;
        options.levels = levels;
        options.dataDir = dir;
        options.progressBar = false;
        Bot bot(options);
        if (bot.Run() != 0) state.SkipWithError(bot.Failure().c_str());
        played += bot.CompletedLevels();
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["levels/s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysLevels)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
