/*
 * Builds the list of places log lines go and installs a logger over them as spdlog's default. The
 * rotating file is tried after the optional stderr sink, and a failure is held until the new
 * logger is in place, so that the warning about it has somewhere to go.
 */
#include "platform/log/Log.h"

#include <memory>
#include <system_error>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

void Log::Init(const std::filesystem::path& dataDir, bool console) {
    constexpr std::size_t kMaxFileSize = 1024 * 1024;
    constexpr std::size_t kMaxFiles = 3;

    std::vector<spdlog::sink_ptr> sinks;
    if (console) {
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    }
    std::string fileError;
    try {
        std::error_code ec;
        // The error code is ignored: a folder that could not be made shows up next as the file
        // sink's exception.
        std::filesystem::create_directories(dataDir, ec);
        const auto file = (dataDir / "tessaroon.log").string();
        sinks.push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kMaxFileSize, kMaxFiles));
    } catch (const spdlog::spdlog_ex& e) {
        fileError = e.what();
        // A log that goes nowhere helps nobody: keep stderr when the file is not available.
        if (!console) {
            sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        }
    }

    auto logger = std::make_shared<spdlog::logger>("tessaroon", sinks.begin(), sinks.end());
    // Keeps the level that was set before Init.
    logger->set_level(spdlog::get_level());
    // Lines below warn may wait in the file buffer.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    if (!fileError.empty()) {
        spdlog::warn("log file in '{}' could not be opened ({}); logging to stderr only", dataDir.string(),
                     fileError);
    }
}

}  // namespace engine
