/*
 * Holds the process-wide audio backend and sounds folder, and turns clip names into files. Calls
 * go to the backend that was set, or to a built-in recorder while there is none. LoadClip checks
 * the name, looks for a file and has the current backend load it.
 */
#include "platform/audio/Audio.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
// Not owned, so a backend has to be replaced or cleared here before it is destroyed.
AudioBackend* g_backend = nullptr;

std::filesystem::path& Folder() {
    static std::filesystem::path folder = std::filesystem::path(TESS_ASSETS_DIR) / "Sounds";
    return folder;
}
}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
    g_backend = backend;
}

NullAudioBackend& Audio::DefaultBackend() {
    static NullAudioBackend recorder;
    return recorder;
}

AudioBackend& Audio::Backend() {
    return g_backend ? *g_backend : DefaultBackend();
}

void Audio::SetSoundsFolder(const std::filesystem::path& folder) {
    Folder() = folder;
}
const std::filesystem::path& Audio::SoundsFolder() {
    return Folder();
}

// Dots are refused, so a name can carry neither an extension nor "..": "music/theme_1" passes,
// "a//b" and "../a" do not.
bool Audio::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    char previous = 0;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '/';
        if (!ok || (c == '/' && previous == '/')) return false;
        previous = c;
    }
    return true;
}

std::shared_ptr<AudioClip> Audio::LoadClip(std::string_view name) {
    if (!IsSafeName(name)) {
        spdlog::warn("audio: refused clip name '{}' (use letters, digits, '_', '-' and '/')", name);
        return nullptr;
    }
    std::filesystem::path file;
    for (const char* ext : {".ogg", ".wav"}) {
        // The .ogg file wins when both exist. The error_code overload makes a path that cannot be
        // checked count as no file instead of throwing.
        auto candidate = Folder() / (std::string(name) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    // With no file found `file` is empty; the backend is still asked and decides whether that
    // gives a clip.
    auto clip = Backend().LoadClip(std::string(name), file);
    if (!clip) spdlog::warn("audio: could not load clip '{}' from {}", name, Folder().string());
    return clip;
}

}  // namespace engine
