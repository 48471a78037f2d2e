// The preference store's end-of-frame commit: the game writes a handful of keys per busy frame
// (budget, level, saved board), and the commit runs inside the 16 ms frame.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/store/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

void BM_StoreCommitTwentyKeys(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "tess-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        auto store = engine::PreferenceStore::Open(fs::path(pattern) / "player.db");
        std::vector<std::string> keys;
        for (int i = 0; i < 20; ++i) {
            keys.push_back("Key" + std::to_string(i));
        }
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int i = 0; i < 20; ++i) {
                if (i % 2 == 0) {
                    store->SetInt(keys[i], frame + i);
                } else {
                    store->SetString(keys[i], R"({"levelIndex":)" + std::to_string(frame) + "}");
                }
            }
            store->Commit();
        }
        state.SetItemsProcessed(state.iterations() * 20);
    }
    fs::remove_all(pattern);
}
BENCHMARK(BM_StoreCommitTwentyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
