/*
 * Integer reads go to the current store and are then held to the range registered for their key.
 * The store pointer, the ranges and the reported keys are shared by the whole process, with no
 * lock around them.
 */
#include "platform/store/PlayerPrefs.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

PreferenceStore* current = nullptr;

// Lives until the program ends. Values written here are not carried over to a store set later.
PreferenceStore& MemoryStore() {
    static const std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    return *store;
}

struct IntRanges {
    std::map<std::string, std::pair<int, int>, std::less<>> ranges;
    std::set<std::string, std::less<>> reported;
};

IntRanges& Ranges() {
    static IntRanges ranges;
    return ranges;
}

}  // namespace

// A second call for a key replaces its range. min must not exceed max, or std::clamp is undefined.
void PlayerPrefs::SetIntRange(std::string_view key, int min, int max) {
    Ranges().ranges.insert_or_assign(std::string(key), std::pair{min, max});
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
    const int value = Store().GetInt(key, def);
    auto& ranges = Ranges();
    const auto range = ranges.ranges.find(key);
    // An absent key gives the caller's default unclamped: with range 1..100 and default -1 it
    // reads -1, while a stored 500 reads 100.
    if (range == ranges.ranges.end() || !Store().HasKey(key)) {
        return value;
    }
    const auto [min, max] = range->second;
    if (value >= min && value <= max) {
        return value;
    }
    const int clamped = std::clamp(value, min, max);
    if (ranges.reported.emplace(key).second) {
        spdlog::warn("stored {} {} is outside {}..{}; it reads as {}", key, value, min, max, clamped);
    }
    return clamped;
}

void PlayerPrefs::SetStore(PreferenceStore* store) {
    current = store;
}

PreferenceStore& PlayerPrefs::Store() {
    return current ? *current : MemoryStore();
}

}  // namespace engine
