/*
 * Turns JSON text into settings the game can start with. Load reads the file and passes its text
 * to Parse, which fills a default-built AppSettings and then has KeepSound replace unusable ad
 * values. Placements and Local afterwards split the ad settings into the ids for the ad network
 * and the behaviour of the local one.
 */
#include "app/AppSettings.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/data/Json.h"

TESS_JSON_RECORD(AdSettings, androidAppId, iosAppId, androidBannerZone, iosBannerZone,
                 androidInterstitialZone, iosInterstitialZone, androidRewardedZone, iosRewardedZone, fillRate,
                 loadSeconds, videoSeconds, closeAfterSeconds)
TESS_JSON_RECORD(AppSettings, privacyPolicy, remoteConfigUrl, supportMail, ads)

namespace {

// 8-4-4-4-12 hexadecimal digits with hyphens.
bool IsUuid(std::string_view id) {
    // 32 digits and 4 hyphens make 36 characters; with the length settled, the hyphens can only
    // stand at 8, 13, 18 and 23. Digits of either case pass.
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (hyphen ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

}  // namespace

// Each value is judged alone, so one bad id or number does not cost the others their configured
// values.
void AdSettings::KeepSound() {
    // A fresh object supplies the fallbacks, so the defaults are written only once, in the member
    // initializers.
    const AdSettings defaults;
    auto id = [](std::string& value, const std::string& fallback, const char* name) {
        if (IsUuid(value)) return;
        // The quoted text is cut to 60 characters to keep a long value from flooding the log.
        spdlog::warn("settings: ads.{} \"{}\" is not a UUID; the built-in id is used", name,
                     value.substr(0, 60));
        value = fallback;
    };
    id(androidAppId, defaults.androidAppId, "androidAppId");
    id(iosAppId, defaults.iosAppId, "iosAppId");
    id(androidBannerZone, defaults.androidBannerZone, "androidBannerZone");
    id(iosBannerZone, defaults.iosBannerZone, "iosBannerZone");
    id(androidInterstitialZone, defaults.androidInterstitialZone, "androidInterstitialZone");
    id(iosInterstitialZone, defaults.iosInterstitialZone, "iosInterstitialZone");
    id(androidRewardedZone, defaults.androidRewardedZone, "androidRewardedZone");
    id(iosRewardedZone, defaults.iosRewardedZone, "iosRewardedZone");
    // Both bounds are allowed: a loadSeconds of 0 stays, while a fillRate of 1.5 is logged and
    // becomes 0.8.
    auto number = [](double& value, double fallback, double low, double high, const char* name) {
        if (value >= low && value <= high) return;  // false for NaN too
        spdlog::warn("settings: ads.{} {} is outside {}..{}; {} is used", name, value, low, high, fallback);
        value = fallback;
    };
    number(fillRate, defaults.fillRate, 0, 1, "fillRate");
    number(loadSeconds, defaults.loadSeconds, 0, 600, "loadSeconds");
    number(videoSeconds, defaults.videoSeconds, 0, 600, "videoSeconds");
    number(closeAfterSeconds, defaults.closeAfterSeconds, 0, 60, "closeAfterSeconds");
}

engine::AdNetworkConfig AdSettings::Placements() const {
    engine::AdNetworkConfig c;
    c.androidAppId = androidAppId;
    c.iosAppId = iosAppId;
    c.androidBannerZone = androidBannerZone;
    c.iosBannerZone = iosBannerZone;
    c.androidInterstitialZone = androidInterstitialZone;
    c.iosInterstitialZone = iosInterstitialZone;
    c.androidRewardedZone = androidRewardedZone;
    c.iosRewardedZone = iosRewardedZone;
    return c;
}

// Members not named here, such as the seed, keep the defaults of LocalAdSettings.
engine::LocalAdSettings AdSettings::Local() const {
    return {.fillRate = fillRate,
            .loadSeconds = loadSeconds,
            .videoSeconds = videoSeconds,
            .closeAfterSeconds = closeAfterSeconds};
}

AppSettings AppSettings::Load(const std::filesystem::path& file) {
    AppSettings settings;
    std::ifstream in(file);
    // An unreadable file is not fatal: the untouched defaults are returned after one warning.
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
    // Has to follow the reading, since it checks what the JSON put in. Only the ads part is
    // checked here; the other members are returned as read.
    settings.ads.KeepSound();
    return settings;
}
