#pragma once
#include <filesystem>

namespace engine {

// Where the player's data lives.
class Paths {
public:
    // The per-user data folder (SDL's pref path: ~/.local/share/Tessaroon/Tessaroon/ on Linux), created
    // when missing. Falls back to $XDG_DATA_HOME (or ~/.local/share)/Tessaroon, then the current folder.
    static std::filesystem::path DataFolder();
};

}  // namespace engine
