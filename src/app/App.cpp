#include "app/App.h"

#include "content/GameDataController.h"
#include "platform/services/Services.h"

#include <csignal>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/AppSettings.h"
#include "app/Bot.h"
#include "app/Driver.h"
#include "platform/qa/DriverHooks.h"
#include "content/Constants.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/services/Paths.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "scenes/Scenes.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) { g_stopSignal = 1; }

}  // namespace

int RunApp(int argc, char** argv) {
    int exitCode = 0;
    auto options = AppOptions::Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    UseAssetsFolder(options->assetsDir);  // before anything reads content, the bot included
    App app(std::move(*options));
    return app.Run();
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    Shutdown();
    input_.reset();
    window_.reset();
    if (runtime_) runtime_->endOfFrame.Remove(this);
    runtime_.reset();
    engine::PlayerPrefs::SetStore(nullptr);
    engine::Audio::SetBackend(nullptr);
    engine::Services::Install(static_cast<engine::RemoteConfig*>(nullptr));
    engine::Services::Install(static_cast<engine::ShareService*>(nullptr));
    remoteConfig_.reset();
}

int App::Run() {
    if (options_.bot) return RunBot(options_);
    if (!Open()) return 2;
    if (options_.drive) return RunDriver();
    if (!options_.screenshot.empty()) return RunScreenshot();
    if (Windowed()) return RunWindowed();
    return RunHeadless();
}

bool App::Open() {
    std::filesystem::path dataDir = options_.dataDir.empty() ? engine::Paths::DataFolder() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
#ifdef NDEBUG
    const bool console = options_.headless || options_.drive;  // a windowed release logs to the file only
#else
    const bool console = true;
#endif
    engine::Log::Init(dataDir, console);
    spdlog::info("data folder: {}", dataDir.string());

    std::filesystem::path settingsFile = options_.settingsFile;
    if (settingsFile.empty() && std::filesystem::exists(dataDir / "settings.json", ec))
        settingsFile = dataDir / "settings.json";
    AppSettings settings = settingsFile.empty() ? AppSettings{} : AppSettings::Load(settingsFile);
    if (!options_.privacyPolicy.empty()) settings.privacyPolicy = options_.privacyPolicy;
    Constants::ConfigurePrivacyPolicy(settings.privacyPolicy);
    if (!options_.remoteConfigUrl.empty()) settings.remoteConfigUrl = options_.remoteConfigUrl;
    GameDataController::ConfigureRemoteConfigUrl(settings.remoteConfigUrl);
    remoteConfig_ = std::make_unique<engine::HttpFetcher>();
    engine::Services::Install(remoteConfig_.get());

    store_ = engine::PreferenceStore::Open(dataDir / "prefs.sqlite3");
    engine::PlayerPrefs::SetStore(store_.get());

    // The manual clock makes every timing of a driven or bot run reproducible.
    std::unique_ptr<engine::Clock> clock;
    if (options_.drive || options_.bot || !options_.screenshot.empty())
        clock = std::make_unique<engine::ManualClock>();
    else
        clock = std::make_unique<engine::RealClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(clock));
    engine::TweenManager::Of(*runtime_);
    engine::Audio::SetBackend(&nullAudio_);
    if (Windowed()) {  // before the first scene loads its clips
        mixer_ = std::make_unique<engine::MixerAudioBackend>();
        if (mixer_->Ok()) engine::Audio::SetBackend(mixer_.get());
        share_ = std::make_unique<engine::SystemShare>();
        engine::Services::Install(share_.get());
    }
    runtime_->endOfFrame.Add(this, [this] { store_->Commit(); });
    if (options_.seed) engine::DriverHooks::Seed(*options_.seed);

    RegisterAllScenes(*runtime_);
    if (!runtime_->HasScene(options_.scene)) {
        std::string known;
        for (const auto& name : runtime_->SceneNames()) known += (known.empty() ? "" : ", ") + name;
        std::cerr << "tessaroon: no scene named \"" << options_.scene << "\" (scenes: " << known << ")\n";
        return false;
    }
    runtime_->LoadImmediately(options_.scene);
    return true;
}

int App::RunDriver() {
    Driver driver(*runtime_, *store_, [this] { Shutdown(); });
    return driver.Run(std::cin, std::cout);
}

int App::RunHeadless() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    long frames = 0;
    while (!runtime_->QuitRequested() && !g_stopSignal && (!options_.frames || frames < *options_.frames)) {
        runtime_->Frame();
        ++frames;
        int fps = runtime_->targetFrameRate > 0 ? runtime_->targetFrameRate : 60;
        next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        auto now = clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // a slow frame: do not rush the next ones to catch up
    }
    Shutdown();
    return 0;
}

int App::RunWindowed() {
    window_ = std::make_unique<engine::Window>();
    if (!window_->Open("Tessaroon")) {
        std::cerr << "tessaroon: no window could be opened (no display?); try --headless\n";
        return 2;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    input_ = std::make_unique<engine::InputRouter>(*runtime_);
    input_->toWorld = [w = window_.get()](float nx, float ny, engine::Vec3& world) {
        return w->NormalizedToWorld(nx, ny, world);
    };
    input_->onQuit = [this] {
        Shutdown();
        runtime_->RequestQuit();
    };
    input_->Attach();
    window_->Attach(*runtime_);  // draws in each frame's draw phase, capped at the target rate
    long frames = 0;  // --frames also ends a windowed run (smoke tests under Xvfb)
    while (!runtime_->QuitRequested() && !g_stopSignal && (!options_.frames || frames++ < *options_.frames))
        runtime_->Frame();
    Shutdown();
    window_->Detach(*runtime_);
    input_.reset();
    window_.reset();
    return 0;
}

int App::RunScreenshot() {
    engine::OffscreenRenderer shot(1080, 1920);
    if (!shot.Ok()) return 1;
    runtime_->AdvanceSeconds(options_.after.value_or(0.0));
    runtime_->AdvanceFrames(1);
    shot.DrawFrame(*runtime_);
    bool ok = shot.SaveScreenshot(options_.screenshot);
    Shutdown();
    if (ok) std::cout << "tessaroon: wrote " << options_.screenshot.string() << "\n";
    return ok ? 0 : 1;
}

void App::Shutdown() {
    if (shutDown_ || !runtime_) return;
    shutDown_ = true;
    runtime_->SendApplicationQuit();
    store_->Save();
    spdlog::default_logger()->flush();
}
