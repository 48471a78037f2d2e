/*
 * Fetches the hidden-category record once and keeps it in a form that is usable at any time. Start
 * launches a routine that begins the fetch, waits frame by frame on an atomic flag, and only then
 * reads and parses the answer, so the fetch's completion never touches the record itself. The
 * address has to be configured before Start, because the routine reads it as soon as it runs.
 */
#include "content/GameDataController.h"

#include <spdlog/spdlog.h>

#include "platform/core/SingleInstance.h"
#include "platform/services/Services.h"

void GameDataController::ConfigureRemoteConfigUrl(std::string url) {
    remoteConfigUrl_ = std::move(url);
}

const std::string& GameDataController::RemoteConfigUrl() {
    return remoteConfigUrl_;
}

void GameDataController::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject)) return;
    SetDefaultDatas();
}

void GameDataController::Start() {
    // Keeps a copy that lost the claim in Awake from starting a second fetch.
    if (instance != this) return;
    StartRoutine(LoadRemoteData());
}

void GameDataController::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void GameDataController::SetDefaultDatas() {
    hiddenCategories = HiddenCategories{};
    spdlog::info("hidden categories default: {}", engine::ToJson(hiddenCategories));
}

void GameDataController::InitializeRemoteComponents() {
    InitializeRemoteConfig();
}

void GameDataController::InitializeRemoteConfig() {
    // The default is what a service without the key answers; it hides nothing.
    defaultText_ = engine::Json(hiddenCategories).dump(2);
    auto ready = remoteConfigReady;
    if (remoteConfigUrl_.empty()) {
        spdlog::info("no remote configuration address is set; the defaults apply");
        ready->store(true);
        return;
    }
    // The completion may come on the fetch's thread: it only logs and raises the flag.
    engine::Services::Remote().Fetch(remoteConfigUrl_, [ready](bool ok) {
        spdlog::info(ok ? "Completed." : "Fail.");
        // Raised on failure as well, or LoadRemoteData would wait forever. The release pairs with
        // the acquire in its loop: what this thread wrote before the store is visible once the
        // loop ends.
        ready->store(true, std::memory_order_release);
    });
}

std::optional<HiddenCategories> GameDataController::ParseHiddenCategories(const std::string& text) {
    HiddenCategories parsed;
    if (!engine::FromJson(text, parsed, "remote value HiddenCategories")) return std::nullopt;
    std::erase_if(parsed.levelLimits, [](const LevelLimits& limit) {
        if (limit.mod != 0) return false;
        spdlog::warn("remote value HiddenCategories: level limit {}..{} has mod 0 and is ignored",
                     limit.minLevel, limit.maxLevel);
        return true;
    });
    return parsed;
}

engine::Routine GameDataController::LoadRemoteData() {
    InitializeRemoteComponents();
    while (!remoteConfigReady->load(std::memory_order_acquire)) co_await engine::NextFrame();

    auto& remote = engine::Services::Remote();
    spdlog::info("remote HiddenCategories: {}", remote.GetString(hiddenCategoriesKey, defaultText_));
    // The value is read the same way after a failed fetch. When it does not parse, both lists stay
    // as SetDefaultDatas left them.
    if (auto parsed = ParseHiddenCategories(remote.GetString(hiddenCategoriesKey, defaultText_))) {
        hiddenCategories.staticLevelIndexes = std::move(parsed->staticLevelIndexes);
        hiddenCategories.levelLimits = std::move(parsed->levelLimits);
    }
    spdlog::info("REMOTE DATA LOADED");
}
