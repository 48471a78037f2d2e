#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "content/Constants.h"
#include "screens/ContactUsButton.h"

// Settings read from a JSON file at start-up. Members missing from the file keep these defaults; a
// file that cannot be read or parsed gives one log line and the defaults.
struct AppSettings {
    std::string privacyPolicy = Constants::defaultPrivacyPolicy;
    std::string remoteConfigUrl;
    std::string supportMail = ContactUsButton::defaultSupportAddress;  // where the support mail goes

    static AppSettings Load(const std::filesystem::path& file);
    // The reading itself, for text at hand; `what` names it in the log.
    static AppSettings Parse(std::string_view text, std::string_view what);
};
