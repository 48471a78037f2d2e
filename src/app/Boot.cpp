#include "app/Boot.h"

#include <spdlog/spdlog.h>

#include "content/GameVisit.h"
#include "platform/audio/Audio.h"
#include "platform/qa/DriverHooks.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "platform/services/StoredNotifications.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "scenes/Scenes.h"

namespace {

// A null option leaves the built-in service in place.
template <class Service>
void InstallIfGiven(Service* service) {
    if (service) engine::Services::Install(service);
}

}  // namespace

Boot::Boot(BootOptions options) {
    store_ = options.storeFile.empty() ? engine::PreferenceStore::InMemory()
                                       : engine::PreferenceStore::Open(options.storeFile);
    engine::PlayerPrefs::SetStore(store_.get());

    std::unique_ptr<engine::Clock> clock;
    if (options.manualClock)
        clock = std::make_unique<engine::ManualClock>();
    else
        clock = std::make_unique<engine::RealClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(clock));
    engine::TweenManager::Of(*runtime_);

    InstallIfGiven(options.remoteConfig);
    InstallIfGiven(options.share);
    if (!options.ads && options.localAds) {
        ads_ = std::make_unique<engine::LocalAdNetwork>(*runtime_, *options.localAds);
        engine::Services::Install(ads_.get());
    }
    InstallIfGiven(options.ads);
    if (!options.analytics)
        analytics_ = options.analyticsLog.empty()
                         ? std::make_unique<engine::RecordingAnalytics>()
                         : std::make_unique<engine::RecordingAnalytics>(options.analyticsLog);
    engine::Services::Install(options.analytics ? options.analytics : analytics_.get());
    if (!options.notifications)
        notifications_ = std::make_unique<engine::StoredNotifications>(*store_, runtime_->GetClock());
    engine::Services::Install(options.notifications ? options.notifications : notifications_.get());
    InstallIfGiven(options.device);

    // Before the first scene loads its clips. The device opens with the first clip that loads (after
    // the splash, whose first frame does not wait for it); without one, the mixer passes every call on.
    engine::AudioBackend* silent = options.audio ? options.audio : &silence_;
    engine::Audio::SetBackend(silent);
    if (options.deviceSound) {
        mixer_ = std::make_unique<engine::MixerAudioBackend>(silent);
        engine::Audio::SetBackend(mixer_.get());
    }

    runtime_->endOfFrame.Add(this, [this] { store_->Commit(); });
    if (options.seed) engine::DriverHooks::Seed(*options.seed);
    // A start of the game is a fresh process: its first visit of the game scene plays classic.
    GameVisit::gameMode = GameMode::Classic;
    RegisterAllScenes(*runtime_);
}

Boot::~Boot() {
    runtime_->endOfFrame.Remove(this);
    runtime_.reset();  // components may still write prefs while their scene goes
    // The global pointer is cleared before the store it points to is freed; the sound backend and
    // the mixer below follow the same rule.
    engine::PlayerPrefs::SetStore(nullptr);
    store_.reset();
    engine::Services::Reset();
    engine::Audio::SetBackend(nullptr);
    mixer_.reset();
}

bool Boot::Start(const std::string& scene) {
    if (!runtime_->HasScene(scene)) return false;
    runtime_->LoadImmediately(scene);
    return true;
}

void Boot::Quit() {
    if (quit_) return;
    // Set before the hooks run, so a hook that leads back here returns at once.
    quit_ = true;
    // The hooks go first, so that what they write is part of the save.
    runtime_->SendApplicationQuit();
    store_->Save();
    spdlog::default_logger()->flush();
}
