#pragma once
#include <filesystem>

namespace engine {

class Runtime;

// Where the frames go: a window, an offscreen picture or nowhere (headless). The app hooks the one
// it picked to the runtime's draw phase.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void DrawFrame(Runtime& runtime) = 0;
    // Writes the last drawn frame as a PNG; false (and a log line) when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

    // Draws every frame from now on, in the runtime's draw phase.
    void Attach(Runtime& runtime);
    void Detach(Runtime& runtime);
};

}  // namespace engine
