/*
 * Carries one process from command line to exit code. RunApp parses the options and builds an App,
 * whose Run picks one mode; in all but the bot's, Open first applies the settings and then creates
 * the Boot that the mode's loop drives. The order matters: settings reach their static holders
 * before the first scene loads, and the services exist before the Boot that is given raw pointers
 * to them. Shutdown is the common end, reached from the modes and again from the destructor.
 */
#include "app/App.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <system_error>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/AppSettings.h"
#include "app/Bot.h"
#include "app/Driver.h"
#include "content/Constants.h"
#include "content/GameDataController.h"
#include "platform/log/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/services/Paths.h"
#include "screens/ContactUsButton.h"
#include "services/AdController.h"

namespace {

// A signal handler may interrupt any instruction, so it only sets this flag; the frame loops read
// it between frames and then shut down normally, outside the handler.
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) {
    g_stopSignal = 1;
}

}  // namespace

int RunApp(int argc, char** argv) {
    int exitCode = 0;
    auto options = AppOptions::Parse(argc, argv, exitCode);
    // No options means the run is already over, for example after a help request; Parse has put
    // the exit code in place.
    if (!options) return exitCode;
    UseAssetsFolder(options->assetsDir);  // before anything reads content, the bot included
    App app(std::move(*options));
    return app.Run();
}

App::App(AppOptions options) : options_(std::move(options)) {}

// The destructor also covers early returns, such as a window that did not open. The router goes
// before the window because its toWorld callback holds a raw window pointer, and the Boot goes
// last because both were set up on its runtime.
App::~App() {
    Shutdown();
    input_.reset();
    window_.reset();
    boot_.reset();
}

// The first match wins: the bot, then drive, then a screenshot, so --headless with a screenshot
// still takes the screenshot. The bot leaves before Open, since it makes its own Boot and uses
// none of these settings.
int App::Run() {
    OpenDataFolder();
    if (options_.bot) return RunBot(options_, dataDir_);
    if (!Open()) return 2;
    if (options_.drive) return RunDriver();
    if (!options_.screenshot.empty()) return RunScreenshot();
    if (Windowed()) return RunWindowed();
    return RunHeadless();
}

void App::OpenDataFolder() {
    dataDir_ = options_.dataDir.empty() ? engine::Paths::DataFolder() : options_.dataDir;
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing.
    std::filesystem::create_directories(dataDir_, ec);
#ifdef NDEBUG
    const bool console = options_.headless || options_.drive;  // a windowed release logs to the file only
#else
    const bool console = true;
#endif
    // The bot's console shows its progress bar; its diagnostics go to the file.
    engine::Log::Init(dataDir_, console && !options_.bot);
    if (!options_.bot) spdlog::info("data folder: {}", dataDir_.string());
}

bool App::Open() {
    std::error_code ec;
    std::filesystem::path settingsFile = options_.settingsFile;
    // The default file is looked for first, so its absence is silent; a file named on the command
    // line goes to Load unchecked and is warned about when it cannot be read.
    if (settingsFile.empty() && std::filesystem::exists(dataDir_ / "settings.json", ec))
        settingsFile = dataDir_ / "settings.json";
    AppSettings settings = settingsFile.empty() ? AppSettings{} : AppSettings::Load(settingsFile);
    // Command-line values are laid over the file's, so this has to come after loading and before
    // the value is handed on.
    if (!options_.privacyPolicy.empty()) settings.privacyPolicy = options_.privacyPolicy;
    Constants::ConfigurePrivacyPolicy(settings.privacyPolicy);
    ContactUsButton::ConfigureSupportAddress(settings.supportMail);
    if (!options_.remoteConfigUrl.empty()) settings.remoteConfigUrl = options_.remoteConfigUrl;
    GameDataController::ConfigureRemoteConfigUrl(settings.remoteConfigUrl);
    AdController::placements = settings.ads.Placements();
    remoteConfig_ = std::make_unique<engine::HttpFetcher>();
    // Stays null without a window; Boot installs only the services it is given.
    if (Windowed()) share_ = std::make_unique<engine::SystemShare>();

    boot_ = std::make_unique<Boot>(BootOptions{
        .storeFile = dataDir_ / "prefs.sqlite3",
        // The manual clock makes every timing of a driven run or a screenshot reproducible.
        .manualClock = options_.drive || !options_.screenshot.empty(),
        .deviceSound = Windowed(),
        .remoteConfig = remoteConfig_.get(),
        .share = share_.get(),
        .localAds = settings.ads.Local(),
        .analyticsLog = dataDir_ / "analytics.jsonl",
        .seed = options_.seed,
    });
    if (!boot_->Start(options_.scene)) {
        std::string known;
        // The separator is added only once the text is non-empty, so two scenes A and B give "A,
        // B".
        for (const auto& name : boot_->Runtime().SceneNames()) known += (known.empty() ? "" : ", ") + name;
        std::cerr << "tessaroon: no scene named \"" << options_.scene << "\" (scenes: " << known << ")\n";
        return false;
    }
    return true;
}

int App::RunDriver() {
    // The driver gets Shutdown as a callback, so it can end the game itself; the later call from
    // the destructor then does nothing more.
    Driver driver(boot_->Runtime(), boot_->Store(), [this] { Shutdown(); });
    return driver.Run(std::cin, std::cout);
}

// Real-time frames without a window, until the game quits, a signal arrives or the --frames count
// is reached.
int App::RunHeadless() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine::Runtime& runtime = boot_->Runtime();
    engine::RuntimeLoop loop = boot_->Loop();
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    long frames = 0;
    while (!runtime.QuitRequested() && !g_stopSignal && (!options_.frames || frames < *options_.frames)) {
        loop.Frame();
        ++frames;
        int fps = runtime.targetFrameRate > 0 ? runtime.targetFrameRate : 60;
        // Each deadline builds on the previous one, so small sleep errors do not add up. At 60 fps
        // the step is about 16.7 ms: a frame that took 5 ms sleeps about 11.7 ms, while one that
        // took 40 ms restarts the schedule from now.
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
    engine::Runtime& runtime = boot_->Runtime();
    engine::RuntimeLoop loop = boot_->Loop();
    input_ = std::make_unique<engine::InputRouter>(runtime);
    input_->toWorld = [w = window_.get()](float nx, float ny, engine::Vec3& world) {
        return w->NormalizedToWorld(nx, ny, world);
    };
    // The game saves as soon as quitting is asked for; the request then ends the loop, and the
    // Shutdown after it finds the work done.
    input_->onQuit = [this, &runtime] {
        Shutdown();
        runtime.RequestQuit();
    };
    input_->Attach();
    window_->Attach(runtime);  // draws in each frame's draw phase, capped at the target rate
    long frames = 0;           // --frames also ends a windowed run (smoke tests under Xvfb)
    // The count is compared before it is raised, so --frames 3 passes with 0, 1 and 2 and draws
    // three frames.
    while (!runtime.QuitRequested() && !g_stopSignal && (!options_.frames || frames++ < *options_.frames))
        loop.Frame();
    Shutdown();
    // The window leaves the runtime while both still exist, and the router is dropped before the
    // window it points to.
    window_->Detach(runtime);
    input_.reset();
    window_.reset();
    return 0;
}

int App::RunScreenshot() {
    engine::OffscreenRenderer shot(1080, 1920);
    if (!shot.Ok()) return 1;
    engine::RuntimeLoop loop = boot_->Loop();
    // The clock is manual here, so --after passes as game time without waiting; the extra frame
    // makes sure at least one has run when --after is absent.
    loop.AdvanceSeconds(options_.after.value_or(0.0));
    loop.AdvanceFrames(1);
    shot.DrawFrame(boot_->Runtime());
    bool ok = shot.SaveScreenshot(options_.screenshot);
    Shutdown();
    if (ok) std::cout << "tessaroon: wrote " << options_.screenshot.string() << "\n";
    return ok ? 0 : 1;
}

// There is no Boot in a bot run. Repeated calls are harmless because Boot::Quit keeps its own
// flag.
void App::Shutdown() {
    if (boot_) boot_->Quit();
}
