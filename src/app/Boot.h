#pragma once
// How the game starts, however it is run: the game itself, the bot, the QA driver and the tests all
// go through this one sequence. The preference store, the runtime on its clock, the outside
// services, the sound, the store's commit at the end of every frame, the seed, then the scenes.
// What differs between them (a temporary store, the manual clock, recording services, the device's
// sound) is an option; the order never is.
//
//     Boot boot({.storeFile = dataDir / "prefs.sqlite3", .manualClock = true});
//     if (!boot.Start("SplashScene")) ...;
//     boot.Loop().AdvanceSeconds(5.0);
//     boot.Quit();
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/NotificationService.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ShareService.h"
#include "platform/store/PreferenceStore.h"

struct BootOptions {
    // Where the player's progress is kept; empty: a store in memory only.
    std::filesystem::path storeFile;
    // The manual clock makes every timing reproducible (the bot, the driver, screenshots, tests);
    // otherwise the steady clock of the machine.
    bool manualClock = false;
    // Sound through the device (the windowed game). When there is no device, or otherwise, sound
    // goes to `audio`, or to a backend of the boot's own that plays nothing.
    bool deviceSound = false;
    engine::AudioBackend* audio = nullptr;
    // Services that replace the built-in stand-ins; not owned, they outlive the boot.
    engine::RemoteConfig* remoteConfig = nullptr;
    engine::ShareService* share = nullptr;
    engine::AdNetwork* ads = nullptr;
    // Without ads of its own, the boot runs the local ad network with these settings; with neither,
    // the recording stand-in, which never fills.
    std::optional<engine::LocalAdSettings> localAds;
    // Without analytics the boot keeps its own record of them, also appended to this file when
    // given; without notifications it keeps the pending ones in the store, on the runtime's clock.
    engine::AnalyticsService* analytics = nullptr;
    std::filesystem::path analyticsLog;
    engine::NotificationService* notifications = nullptr;
    engine::DeviceInfo* device = nullptr;
    // Reseeds every random generator of the game before any scene exists.
    std::optional<std::uint32_t> seed;
};

class Boot {
public:
    explicit Boot(BootOptions options = {});
    // The runtime goes first, so its scenes end while the store, the services and the sound they
    // use are still there; then the store, and every service and the sound back to the stand-ins.
    ~Boot();
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    engine::PreferenceStore& Store() { return *store_; }
    engine::Runtime& Runtime() { return *runtime_; }
    engine::RuntimeLoop Loop() { return engine::RuntimeLoop(*runtime_); }

    // Loads the first scene at once. False, and nothing loaded, when the game has no such scene.
    bool Start(const std::string& scene);
    // As the process ends: the quit hooks (a level in progress saves itself), then the store to disk
    // and the log flushed. Runs once; later calls do nothing.
    void Quit();

private:
    std::unique_ptr<engine::PreferenceStore> store_;
    engine::NullAudioBackend silence_;
    std::unique_ptr<engine::MixerAudioBackend> mixer_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::LocalAdNetwork> ads_;
    std::unique_ptr<engine::AnalyticsService> analytics_;
    std::unique_ptr<engine::NotificationService> notifications_;
    bool quit_ = false;
};
