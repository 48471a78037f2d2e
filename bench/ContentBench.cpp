// The parts of BM_LoadAllContent one by one, each from bytes already in memory as its floor reads
// them: the Turkish word lists, the English level files, the level systems of both languages.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/LevelManager.h"
#include "content/LevelSystemInfo.h"
#include "content/WordListReader.h"
#include "content/XmlParser.h"
#include "platform/data/Resources.h"

namespace {

std::vector<std::string> Texts(std::initializer_list<const char*> paths) {
    std::vector<std::string> texts;
    for (const char* path : paths) texts.push_back(engine::Resources::LoadText(path).value_or(""));
    return texts;
}

void BM_ReadWordListsJson(benchmark::State& state) {
    const auto texts = Texts({"Words", "DailyWords"});
    std::string error;
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(WordListReader::Read(text, error));
}
BENCHMARK(BM_ReadWordListsJson)->Unit(benchmark::kMicrosecond);

void BM_ReadPuzzlesXml(benchmark::State& state) {
    const auto texts = Texts({"LocalizedLevels/EN_Levels", "DailyPuzzles/DailyPuzzles_EN"});
    for (auto _ : state)
        for (const auto& text : texts)
            benchmark::DoNotOptimize(XmlParser::ParsePuzzles(text, "level content"));
}
BENCHMARK(BM_ReadPuzzlesXml)->Unit(benchmark::kMicrosecond);

void BM_ReadLevelSystems(benchmark::State& state) {
    const auto texts = Texts({"LevelInfos/TR", "LevelInfos/EN"});
    for (auto _ : state)
        for (const auto& text : texts) {
            LevelSystemInfo info;
            LevelManager::ReadLevelSystem(text, info, "level system");
            benchmark::DoNotOptimize(info);
        }
}
BENCHMARK(BM_ReadLevelSystems)->Unit(benchmark::kMicrosecond);

}  // namespace
