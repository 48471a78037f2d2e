#pragma once
#include <filesystem>
#include <string>

#include "content/Constants.h"

// Settings read from a JSON file at start-up. Members missing from the file keep these defaults; a
// file that cannot be read or parsed gives one log line and the defaults.
struct AppSettings {
    std::string privacyPolicy = Constants::defaultPrivacyPolicy;
    std::string remoteConfigUrl;

    static AppSettings Load(const std::filesystem::path& file);
};
