/*
 * Reads the settings by laying JSON text over a default-constructed AppSettings. Load only fetches
 * the file's text and leaves the rest to Parse.
 */
#include "app/AppSettings.h"

#include <fstream>
#include <sstream>

#include "platform/data/Json.h"

// Lists the members that are read from JSON; a new setting has to be added here too.
TESS_JSON_RECORD(AppSettings, privacyPolicy, remoteConfigUrl, supportMail)

AppSettings AppSettings::Load(const std::filesystem::path& file) {
    AppSettings settings;
    std::ifstream in(file);
    if (!in) {
        spdlog::warn("settings file {} cannot be read; using the default settings", file.string());
        return settings;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), "settings file " + file.string());
}

AppSettings AppSettings::Parse(std::string_view text, std::string_view what) {
    AppSettings settings;
    engine::FromJson(text, settings, what);
    return settings;
}
