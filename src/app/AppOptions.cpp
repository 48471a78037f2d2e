/*
 * Declares the command line with CLI11 and turns argv into an AppOptions, or into an exit code
 * when the process should end at once. Each option is bound to a field of one local object, which
 * parsing fills in and Parse returns. UseAssetsFolder is the separate step that applies the
 * content folder, and it has to run before content is read.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/audio/Audio.h"
#include "platform/data/Localization.h"
#include "platform/data/Resources.h"

namespace {
constexpr const char* kVersion = "0.1.0";
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, int& exitCode) {
    AppOptions o;
    CLI::App cli{"Tessaroon: a word puzzle of letter bubbles", "tessaroon"};
    cli.set_version_flag("--version", std::string("tessaroon ") + kVersion);
    cli.add_flag("--headless", o.headless, "run without a window or sound");
    cli.add_option("--data-dir", o.dataDir, "folder of the saved data (default: the per-user data folder)");
    cli.add_flag("--drive", o.drive, "read JSON commands from stdin, answer on stdout (manual clock)");
    // Shows the scene already set in the options as the default in the help text.
    cli.add_option("--scene", o.scene, "scene to start with")->capture_default_str();
    cli.add_option("--seed", o.seed, "seed of the random generators");
    // Zero is accepted and means that the loop runs no frame at all; a negative count is a parse
    // error.
    cli.add_option("--frames", o.frames, "headless: run this many frames, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--assets", o.assetsDir,
                   "content folder (Resources, Localization, Sounds; default: the built-in one)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--settings", o.settingsFile, "JSON settings file (default: <data-dir>/settings.json)");
    cli.add_option("--privacy-policy", o.privacyPolicy, "address of the privacy-policy page");
    cli.add_option("--remote-config-url", o.remoteConfigUrl,
                   "address of the remote configuration (JSON of key to value); none: the defaults apply");
    auto* shot = cli.add_option("--screenshot", o.screenshot, "render one frame offscreen to this PNG");
    // Given without --screenshot, this is a parse error and not an option silently ignored;
    // --chaos depends on --bot in the same way.
    cli.add_option("--after", o.after, "with --screenshot: seconds of play before the picture")->needs(shot);
    auto* bot = cli.add_option("--bot", o.bot, "play this many levels headless and print progress");
    cli.add_option("--chaos", o.chaos, "with --bot: seed of random taps between moves")->needs(bot);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports help and version through the same exception as errors. Its exit prints
        // those two to stdout and returns 0, while a bad option gives a message on stderr and a
        // nonzero code.
        exitCode = cli.exit(e, std::cout, std::cerr);
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

void UseAssetsFolder(const std::filesystem::path& dir) {
    // Without this test an empty path would give the relative folders "Resources", "Localization"
    // and "Sounds", looked up in the working directory.
    if (dir.empty()) return;
    engine::Resources::SetRoot(dir / "Resources");
    engine::Localization::SetRoot(dir / "Localization");
    engine::Audio::SetSoundsFolder(dir / "Sounds");
}
