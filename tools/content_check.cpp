// Checks the shipped content with the game's own readers: every file parses, the level systems
// cover the content exactly, every level's words fit the answer grid's three rows, no empty word
// and no word that begins another, the repetition rules and the difficulty curve hold, and every
// word is known to hunspell's dictionary or to the reviewed allow-list. Prints the counts and the
// curve; exits 1 on any problem.
//
//     content_check <assets dir> [<allow-list dir, default <assets>/../tools/content>]
#include <cstdio>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "checker/ContentChecker.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: content_check <assets dir> [<allow-list dir>]\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path allowDir =
        argc > 2 ? std::filesystem::path(argv[2]) : assets / ".." / "tools" / "content";
    spdlog::set_level(spdlog::level::warn);  // the readers' own diagnostics show only when something is wrong
    ContentChecker checker;
    checker.CheckAssets(assets, allowDir, ContentChecker::ShippedLanguages());
    for (const auto& note : checker.Notes())
        std::printf("%s%s", note.c_str(), note.ends_with('\n') ? "" : "\n");
    for (const auto& problem : checker.Problems()) std::printf("PROBLEM: %s\n", problem.c_str());
    if (!checker.Problems().empty()) {
        std::printf("%zu problem(s)\n", checker.Problems().size());
        return 1;
    }
    std::printf("content OK\n");
    return 0;
}
