#pragma once
// The diagnostic log. Game and engine code write with spdlog directly
// (spdlog::warn(...)); Init only decides where the lines go.
#include <filesystem>

#include <spdlog/spdlog.h>

namespace engine {

class Log {
public:
    // Sends the default logger to "tessaroon.log" in dataDir (rotating, 1 MB x 3) and, when console
    // is true, to stderr as well. Before Init, spdlog's own default logger is used. If the file
    // cannot be opened the log stays on stderr and says why.
    static void Init(const std::filesystem::path& dataDir, bool console);
};

}  // namespace engine
