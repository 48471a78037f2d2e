#pragma once
// Text resources shipped with the game, found by a relative name without extension
// ("LevelInfos/TR") under the resources folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // Defaults to the game's assets/Resources folder.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // Names are often built from stored values (a language code, a level system), so they are
    // checked before they touch the disk: ASCII letters, digits, '_', '-' and '/' only, no leading
    // '/', no empty segment (and so no "." or "..").
    static bool IsSafePath(std::string_view path);

    // Reads "<root>/<path>.json", ".xml" or ".txt", the first that exists. An unsafe name or a
    // missing file logs a warning naming the path and gives nullopt.
    static std::optional<std::string> LoadText(std::string_view path);

    // Reads a whole file as bytes (a leading UTF-8 byte order mark dropped); nullopt + warning
    // when it cannot be read.
    static std::optional<std::string> LoadTextFile(const std::filesystem::path& file);
};

}  // namespace engine
