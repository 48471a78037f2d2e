#pragma once
#include "platform/services/HttpFetch.h"
#include "platform/services/SystemShare.h"
// The game process: command line, data folder, store, log, runtime, scenes and the loop.
#include <memory>

#include "app/AppOptions.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Window.h"
#include "platform/store/PreferenceStore.h"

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
    bool Open();
    int RunDriver();
    int RunHeadless();
    int RunWindowed();
    int RunScreenshot();
    bool Windowed() const { return !options_.headless && !options_.drive && options_.screenshot.empty(); }
    // Quit hooks, then the store to disk. Runs once, whichever way the run ends.
    void Shutdown();

    AppOptions options_;
    engine::NullAudioBackend nullAudio_;  // headless: sound goes nowhere
    std::unique_ptr<engine::MixerAudioBackend> mixer_;  // windowed
    std::unique_ptr<engine::HttpFetcher> remoteConfig_;  // the real fetch of the remote values
    std::unique_ptr<engine::SystemShare> share_;         // windowed: clipboard and the system's handlers
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::InputRouter> input_;
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool shutDown_ = false;
};
