// The game in the browser. The page (web/index.html, web/boot.js) mounts the player's data folder
// from the browser's IndexedDB before this starts; from then on the browser's animation frames drive
// the loop, one game frame each, and after each frame's commit the page writes a changed store back.
// The page also reaches the game through window.tessaroon: "state" answers the QA driver's state,
// with every object's place on the page, for the browser test.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <spdlog/spdlog.h>

#include "app/AppSettings.h"
#include "app/Boot.h"
#include "app/Driver.h"
#include "content/Constants.h"
#include "content/GameDataController.h"
#include "platform/input/InputRouter.h"
#include "platform/log/Log.h"
#include "platform/render/Window.h"
#include "platform/services/WebRemoteConfig.h"
#include "platform/services/WebShare.h"

namespace {

// The folder the page keeps in IndexedDB.
constexpr const char* kDataFolder = "/data";

// The page's side of each frame: the store written back when it changed, the scene for the timings.
EM_JS(void, tess_after_frame, (const char* scene), {
    if (Module.tessAfterFrame) Module.tessAfterFrame(UTF8ToString(scene));
});

struct WebGame {
    engine::WebRemoteConfig remoteConfig;
    engine::WebShare share;
    std::unique_ptr<Boot> boot;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::InputRouter> input;
    std::unique_ptr<Driver> driver;
    std::string answer;  // the last answer of the page hook, kept until the next call
};

WebGame* g_game = nullptr;

AppSettings LoadSettings() {
    const std::filesystem::path file = std::filesystem::path(kDataFolder) / "settings.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    return AppSettings::Load(file);
}

void Frame() {
    engine::Runtime& runtime = g_game->boot->Runtime();
    // A display faster than the game's rate (120 Hz phones) gets a game frame every other animation
    // frame instead of the window's wait, which would hold the browser's only thread.
    static double last = 0;
    const double now = emscripten_get_now();
    const int fps = runtime.targetFrameRate > 0 ? runtime.targetFrameRate : 60;
    if (last > 0 && now - last < 1000.0 / fps - 2.0) return;
    last = now;
    g_game->boot->Loop().Frame();
    tess_after_frame(runtime.ActiveSceneName().c_str());
    if (runtime.QuitRequested()) {
        g_game->boot->Quit();
        emscripten_cancel_main_loop();
    }
}

// Every object's position as a point on the canvas, 0..1 across and down its output.
void AddScreenPlaces(Driver::Json& state) {
    if (!g_game->window || !state.contains("objects")) return;
    const engine::Camera& camera = g_game->window->GetCamera();
    const float w = static_cast<float>(camera.OutputWidth()), h = static_cast<float>(camera.OutputHeight());
    if (w <= 0 || h <= 0) return;
    for (auto& object : state["objects"]) {
        const auto& p = object["position"];
        if (!p.is_array() || p.size() < 2) continue;
        const engine::Vec2 px = camera.WorldToPixel({p[0].get<float>(), p[1].get<float>(), 0.0f});
        object["screen"] = Driver::Json::array({px.x / w, px.y / h});
    }
    const auto& view = camera.Viewport();
    state["viewport"] = Driver::Json::array({view.x / w, view.y / h, view.w / w, view.h / h});
}

}  // namespace

extern "C" {

// One driver command from the page, as the driver's JSON line; the answer stays valid until the next
// call. Commands that run frames on the manual clock answer with an error here: the browser's clock
// is the real one.
EMSCRIPTEN_KEEPALIVE const char* tess_command(const char* line) {
    if (!g_game || !g_game->driver) return "{\"ok\":false,\"error\":\"the game has not started\"}";
    Driver::Json command = Driver::Json::parse(line ? line : "", nullptr, false);
    if (!command.is_discarded() && command.is_object() && command.value("cmd", "") == "state") {
        Driver::Json state = Driver::State(g_game->boot->Runtime());
        AddScreenPlaces(state);
        g_game->answer = state.dump(-1, ' ', false, Driver::Json::error_handler_t::replace);
    } else {
        g_game->answer = g_game->driver->HandleLine(line ? line : "");
    }
    return g_game->answer.c_str();
}

// The page is going away or out of sight: everything to the store's file now, so the page can write
// it back before the browser stops it.
EMSCRIPTEN_KEEPALIVE void tess_save() {
    if (g_game && g_game->boot) g_game->boot->Store().Save();
}

}  // extern "C"

int main() {
    engine::Log::Init("/tmp", true);  // the browser's console; the log file would only fill the store
    spdlog::info("data folder: {} (IndexedDB)", kDataFolder);

    g_game = new WebGame();  // lives as long as the page
    AppSettings settings = LoadSettings();
    Constants::ConfigurePrivacyPolicy(settings.privacyPolicy);
    GameDataController::ConfigureRemoteConfigUrl(settings.remoteConfigUrl);

    g_game->boot = std::make_unique<Boot>(BootOptions{
        .storeFile = std::filesystem::path(kDataFolder) / "prefs.sqlite3",
        .deviceSound = true,
        .remoteConfig = &g_game->remoteConfig,
        .share = &g_game->share,
    });
    g_game->window = std::make_unique<engine::Window>();
    if (!g_game->window->Open("Tessaroon")) {
        spdlog::error("web: the canvas could not be opened");
        return 2;
    }
    engine::Runtime& runtime = g_game->boot->Runtime();
    g_game->input = std::make_unique<engine::InputRouter>(runtime);
    g_game->input->toWorld = [w = g_game->window.get()](float nx, float ny, engine::Vec3& world) {
        return w->NormalizedToWorld(nx, ny, world);
    };
    g_game->input->onQuit = [&runtime] {
        g_game->boot->Quit();
        runtime.RequestQuit();
    };
    g_game->input->Attach();
    g_game->window->Attach(runtime);
    g_game->driver = std::make_unique<Driver>(runtime, g_game->boot->Store(), [] { g_game->boot->Quit(); });
    if (!g_game->boot->Start("SplashScene")) {
        spdlog::error("web: the game has no splash scene");
        return 2;
    }
    // The browser's animation frames drive the loop; the window still caps at the target rate.
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
