#pragma once
// The game process: command line, data folder, log, settings, then the boot and the loop that the
// command line asked for (window, headless, driver, screenshot or bot).
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/Boot.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Window.h"
#include "platform/services/HttpFetch.h"
#include "platform/services/SystemShare.h"

// The whole program; main() only calls this.
int RunApp(int argc, char** argv);

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs until the game quits; returns the process exit code.
    int Run();

private:
    // The data folder, made if missing, and the log in it.
    void OpenDataFolder();
    bool Open();
    int RunDriver();
    int RunHeadless();
    int RunWindowed();
    int RunScreenshot();
    bool Windowed() const { return !options_.headless && !options_.drive && options_.screenshot.empty(); }
    // Quit hooks, then the store to disk. Runs once, whichever way the run ends.
    void Shutdown();

    AppOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::HttpFetcher> remoteConfig_;  // the real fetch of the remote values
    std::unique_ptr<engine::SystemShare> share_;         // windowed: clipboard and the system's handlers
    std::unique_ptr<Boot> boot_;                         // after the services it installs, so it goes first
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::InputRouter> input_;
};
