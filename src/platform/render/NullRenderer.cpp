/*
 * Logs a warning and reports failure, since a headless run has no picture to write.
 */
#include "platform/render/NullRenderer.h"

#include <spdlog/spdlog.h>

namespace engine {

bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
    spdlog::warn("render: headless run, no screenshot for {}", file.string());
    return false;
}

}  // namespace engine
