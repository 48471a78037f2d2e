/*
 * Loads whole text files, either by a checked relative name under a root folder or by a direct
 * path. LoadText checks the name with IsSafePath, tries the extensions in order and passes the
 * first regular file to LoadTextFile, which reads it and drops a byte order mark. LoadTextFile
 * takes its path as given, so the name rules apply to LoadText alone.
 */
#include "platform/data/Resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log/Log.h"

#ifndef TESS_ASSETS_DIR
#define TESS_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = std::filesystem::path(TESS_ASSETS_DIR) / "Resources";
    return root;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    RootPath() = root;
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    // Holds the character before c, so "a//b" is refused at its second slash.
    char previous = '/';
    for (const char c : path) {
        if (c == '/' && previous == '/') {
            return false;  // empty segment
        }
        if (c != '/' && !IsNameChar(c)) {
            return false;
        }
        previous = c;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafePath(path)) {
        spdlog::warn(
            "resource name '{}' is not allowed (letters, digits, '_', '-', '/' only); nothing loaded", path);
        return std::nullopt;
    }
    // With an error code, a failed lookup counts as not found instead of throwing.
    std::error_code ec;
    for (const char* extension : {".json", ".xml", ".txt"}) {
        auto file = Root() / std::filesystem::path(path);
        // += extends the last name, where /= would add a segment: "LevelInfos/TR" becomes
        // "LevelInfos/TR.json".
        file += extension;
        if (std::filesystem::is_regular_file(file, ec)) {
            // The first file found decides: if it cannot be read, the later extensions are not
            // tried.
            return LoadTextFile(file);
        }
    }
    spdlog::warn("resource '{}' not found under '{}' (.json, .xml or .txt)", path, Root().string());
    return std::nullopt;
}

std::optional<std::string> Resources::LoadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::warn("file '{}' cannot be read", file.string());
        return std::nullopt;
    }
    // One read of the whole file where its size is known; a stream that cannot tell it is read through.
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size >= 0) {
        in.seekg(0, std::ios::beg);
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), size);
        // Cuts the zero-filled rest when fewer bytes arrived than the size promised.
        text.resize(static_cast<std::size_t>(in.gcount()));
    } else {
        // The failed seek left an error flag that would stop further reading.
        in.clear();
        in.seekg(0, std::ios::beg);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Tests bad() alone, because a short read sets the end and fail flags too.
    if (in.bad()) {
        spdlog::warn("file '{}' could not be read to the end", file.string());
        return std::nullopt;
    }
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) {
        text.erase(0, kBom.size());
    }
    return text;
}

}  // namespace engine
