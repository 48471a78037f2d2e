/*
 * Picks the folder for the player's data, asking SDL first and the environment second. A fallback
 * folder that cannot be created is only logged, and its path is still returned.
 */
#include "platform/services/Paths.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::filesystem::path XdgDataFolder() {
    // A variable set to empty text counts as unset; otherwise the result would be a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "Tessaroon";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Tessaroon";
    return std::filesystem::current_path() / "TessaroonData";
}

}  // namespace

std::filesystem::path Paths::DataFolder() {
    if (char* pref = SDL_GetPrefPath("Tessaroon", "Tessaroon")) {
        std::filesystem::path path(pref);
        // SDL allocated this string, so SDL_free releases it, once path holds a copy.
        SDL_free(pref);
        return path;
    }
    auto path = XdgDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        spdlog::warn("data folder {} cannot be created ({}); check its permissions", path.string(),
                     ec.message());
    return path;
}

}  // namespace engine
