#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    bool drive = false;
    std::filesystem::path dataDir;       // empty: the per-user data folder
    std::filesystem::path settingsFile;  // empty: <dataDir>/settings.json when present
    std::filesystem::path assetsDir;     // empty: the content folder built into the game
    std::string scene = "SplashScene";
    std::optional<std::uint32_t> seed;
    std::optional<long> frames;   // headless: run this many frames, then quit
    std::string privacyPolicy;    // overrides the settings file
    std::string remoteConfigUrl;  // overrides the settings file; empty: the defaults apply
    std::filesystem::path screenshot;
    std::optional<double> after;
    std::optional<int> bot;
    std::optional<std::uint32_t> chaos;

    // Parses argv. Returns no options when the process should end at once (help, version, a bad
    // option); `exitCode` then says how.
    static std::optional<AppOptions> Parse(int argc, char** argv, int& exitCode);
};

// Reads the level content, the localization tables and the sounds from the Resources, Localization
// and Sounds folders under `dir`, so content can be tried without rebuilding the game. An empty
// path leaves the folders as they are.
void UseAssetsFolder(const std::filesystem::path& dir);
