#include "content/ComfortOptions.h"

#include <cstdint>
#include <map>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/store/PlayerPrefs.h"

namespace {

// What was last reported for each key, so a damaged value read every physics step logs once.
std::map<std::string, std::string, std::less<>>& Reported() {
    static std::map<std::string, std::string, std::less<>> reported;
    return reported;
}

void ReportDamaged(std::string_view key, const std::string& what) {
    auto& reported = Reported();
    auto seen = reported.find(key);
    if (seen != reported.end() && seen->second == what) return;
    reported.insert_or_assign(std::string(key), what);
    spdlog::warn("stored {} is {}, not 0 or 1; the option reads as off until it is switched again", key,
                 what);
}

// A value of another type, named shortly enough for one log line.
std::string Describe(std::string_view key) {
    const auto& store = engine::PlayerPrefs::Store();
    const std::string text = store.GetString(key, "\x01");
    if (text != "\x01" || store.GetString(key, "\x02") != "\x02") {
        constexpr std::size_t kShown = 32;
        return "the text \"" + text.substr(0, kShown) + (text.size() > kShown ? "…" : "") + "\"";
    }
    return "the fraction " + std::to_string(store.GetFloat(key));
}

void Forget(std::string_view key) {
    auto& reported = Reported();
    if (reported.empty()) return;
    if (auto seen = reported.find(key); seen != reported.end()) reported.erase(seen);
}

}  // namespace

bool ComfortOptions::Read(std::string_view key) {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(key)) {
        Forget(key);
        return false;
    }
    // A key of another type reads as the default, so two defaults tell an integer from the rest.
    const int value = PlayerPrefs::Store().GetInt(key, -1);
    if (value != PlayerPrefs::Store().GetInt(key, -2)) {
        ReportDamaged(key, Describe(key));
        return false;
    }
    if (value == 0 || value == 1) {
        Forget(key);  // a damaged value after this one is news again
        return value == 1;
    }
    ReportDamaged(key, std::to_string(value));
    return false;
}

bool ComfortOptions::Current(Option option) {
    struct Reading {
        const engine::PreferenceStore* store = nullptr;
        std::uint64_t changes = 0;
        bool on = false;
    };
    static Reading readings[3];
    const engine::PreferenceStore* store = &engine::PlayerPrefs::Store();
    const std::uint64_t changes = engine::PreferenceStore::Changes();
    Reading& reading = readings[static_cast<int>(option)];
    if (reading.store != store || reading.changes != changes) {
        const std::string& key = option == Option::ColorBlind      ? colorBlindKey
                                 : option == Option::ReducedMotion ? reducedMotionKey
                                                                   : largeTextKey;
        reading = {store, changes, Read(key)};
    }
    return reading.on;
}

void ComfortOptions::Set(std::string_view key, bool on) {
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
}
