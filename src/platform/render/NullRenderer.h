#pragma once
#include "platform/render/RenderBackend.h"

namespace engine {

// Headless runs: nothing is drawn, frames are only counted.
class NullRenderer final : public RenderBackend {
public:
    void DrawFrame(Runtime&) override { ++frames_; }
    bool SaveScreenshot(const std::filesystem::path& file) override;
    long Frames() const { return frames_; }

private:
    long frames_ = 0;
};

}  // namespace engine
