#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "content/Constants.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/LocalAdNetwork.h"
#include "screens/ContactUsButton.h"

// The ad network's placements (the build's own UUIDs) and how the local network behaves: how many
// of its loads fill, how long a load and a video take, how long an interstitial keeps its close button.
struct AdSettings {
    std::string androidAppId = "0a692379-d23b-4d32-861d-018dcffb2c9f";
    std::string iosAppId = "a961790d-f2a2-42fb-b3c6-c58fa4df751f";
    std::string androidBannerZone = "152f6da3-3c78-4e1b-901f-87c10592985e";
    std::string iosBannerZone = "87882c17-cf69-428a-a302-d0383f5c0cf7";
    std::string androidInterstitialZone = "cf95ef1b-26a5-4270-86bb-7f187e4d67e4";
    std::string iosInterstitialZone = "bde4d25e-07f4-4970-ba42-4f4e126256fe";
    std::string androidRewardedZone = "1ef8f7cb-13b8-48b7-818f-9cdc444a9a10";
    std::string iosRewardedZone = "e12ce1b7-1296-4c99-a11d-0a192c88a23d";
    double fillRate = 0.8;
    double loadSeconds = 1.5;
    double videoSeconds = 15;
    double closeAfterSeconds = 2;  // an interstitial's wait before its close button shows

    engine::AdNetworkConfig Placements() const;
    engine::LocalAdSettings Local() const;
    // An id that is not a UUID text, or a number out of its range, goes back to its default with one
    // log line each.
    void KeepSound();
};

// Settings read from a JSON file at start-up. Members missing from the file keep these defaults; a
// file that cannot be read or parsed gives one log line and the defaults.
struct AppSettings {
    std::string privacyPolicy = Constants::defaultPrivacyPolicy;
    std::string remoteConfigUrl;
    std::string supportMail = ContactUsButton::defaultSupportAddress;  // where the support mail goes
    AdSettings ads;

    static AppSettings Load(const std::filesystem::path& file);
    // The reading itself, for text at hand; `what` names it in the log.
    static AppSettings Parse(std::string_view text, std::string_view what);
};
