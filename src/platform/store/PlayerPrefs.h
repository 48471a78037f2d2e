#pragma once
// The game's door to its saved values: PlayerPrefs::GetInt("UserLevel") and friends forward to the
// store the runtime has set. With no store set (early start-up, small tests) reads give defaults and
// writes land in a memory-only store, so nothing ever crashes on a missing store.
#include <string>
#include <string_view>

#include "platform/store/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    // The store is not owned; pass nullptr before destroying it.
    static void SetStore(PreferenceStore* store);
    // The current store, or the memory-only stand-in when none is set.
    static PreferenceStore& Store();

    // A stored value outside the key's range (SetIntRange) reads as the nearest bound.
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = "") {
        return Store().GetString(key, def);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }

    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }

    static void Save() { Store().Save(); }

    // Stored integers come from outside the game too (an old or edited store, a test driver); the
    // game reads these keys within [min, max], so no arithmetic on them can overflow. A value
    // outside is reported once per key.
    static void SetIntRange(std::string_view key, int min, int max);
};

}  // namespace engine
