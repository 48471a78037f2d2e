/*
 * Feeds good, mistyped, out-of-range and broken settings to AppSettings and checks which values
 * survive and which fall back to their defaults. The first table goes through a file and Load; the
 * other two go through Parse, with the ads object set beside a support mail that must come through
 * in each row. Expected defaults are read from the code's own constants and a default-built
 * AdSettings, so a changed default needs no new numbers here.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

// A member of the wrong type counts as missing, so 42 as the policy gives the default policy. A
// text that is an array, or that breaks off midway, gives defaults throughout, just as no file
// does.
TEST(AppSettings, MembersMissingOrBrokenKeepTheDefaults) {
    struct Case {
        const char* file;  // null: no file at all
        const char* privacyPolicy;
        const char* remoteConfigUrl;
        // Rows that leave this out expect the default address, so just the row with a usable mail
        // has to name one.
        const char* supportMail = ContactUsButton::defaultSupportAddress;
    } cases[] = {
        {R"({"privacyPolicy":"https://a.example/p","remoteConfigUrl":"https://c.example/r"})",
         "https://a.example/p", "https://c.example/r"},
        {R"({"remoteConfigUrl":"https://c.example/r"})", Constants::defaultPrivacyPolicy,
         "https://c.example/r"},
        {R"({"privacyPolicy":"https://a.example/p","unknown":1})", "https://a.example/p", ""},
        {R"({"privacyPolicy":42})", Constants::defaultPrivacyPolicy, ""},
        {R"(["https://a.example/p"])", Constants::defaultPrivacyPolicy, ""},
        {"{\"privacyPolicy\":", Constants::defaultPrivacyPolicy, ""},
        {nullptr, Constants::defaultPrivacyPolicy, ""},
        {R"({"supportMail":"help@studio.example"})", Constants::defaultPrivacyPolicy, "",
         "help@studio.example"},
        {R"({"supportMail":["help@studio.example"]})", Constants::defaultPrivacyPolicy, ""},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so the row without a file cannot find the one written before
        // it.
        test::TempDir dir;
        // The stream is a temporary and closes here, which puts the text on disk before Load reads
        // it.
        if (c.file) std::ofstream(dir / "settings.json") << c.file;
        AppSettings settings = AppSettings::Load(dir / "settings.json");
        EXPECT_EQ(settings.privacyPolicy, c.privacyPolicy) << (c.file ? c.file : "no file");
        EXPECT_EQ(settings.remoteConfigUrl, c.remoteConfigUrl) << (c.file ? c.file : "no file");
        EXPECT_EQ(settings.supportMail, c.supportMail) << (c.file ? c.file : "no file");
    }
}

// The ad placements and the local network's behaviour: good values are taken, and each bad one
// alone goes back to its default while the rest of the file still counts.
TEST(AppSettings, AdValuesOutOfTheirRangeKeepTheirDefaults) {
    const AdSettings defaults;
    // The two long bad ids have the right length: one ends in "g", which is no hex digit, the
    // other has its first dash one place late. A fill rate of 1.5 and a length of -2 fall back,
    // while 0 is a valid value for both and must not be mistaken for a missing one.
    struct Case {
        const char* ads;
        std::string androidRewardedZone;
        double fillRate;
        double videoSeconds;
    } cases[] = {
        {R"({"androidRewardedZone":"0f0e0d0c-0b0a-4908-8706-050403020100","fillRate":0.25,"videoSeconds":5})",
         "0f0e0d0c-0b0a-4908-8706-050403020100", 0.25, 5},
        {R"({"androidRewardedZone":"not-a-uuid","fillRate":0.5})", defaults.androidRewardedZone, 0.5,
         defaults.videoSeconds},
        {R"({"androidRewardedZone":"0f0e0d0c-0b0a-4908-8706-05040302010g"})", defaults.androidRewardedZone,
         defaults.fillRate, defaults.videoSeconds},
        {R"({"androidRewardedZone":"0f0e0d0c0-b0a-4908-8706-050403020100"})", defaults.androidRewardedZone,
         defaults.fillRate, defaults.videoSeconds},
        {R"({"fillRate":1.5,"videoSeconds":-2})", defaults.androidRewardedZone, defaults.fillRate,
         defaults.videoSeconds},
        {R"({"fillRate":0,"videoSeconds":0})", defaults.androidRewardedZone, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"supportMail":"help@studio.example","ads":)") + c.ads + "}";
        AppSettings settings = AppSettings::Parse(text, "test settings");
        EXPECT_EQ(settings.supportMail, "help@studio.example") << c.ads;
        EXPECT_EQ(settings.ads.androidRewardedZone, c.androidRewardedZone) << c.ads;
        // Read through Placements as well, to see that the accepted or default id also reaches the
        // set built from the settings.
        EXPECT_EQ(settings.ads.Placements().androidRewardedZone, c.androidRewardedZone) << c.ads;
        EXPECT_EQ(settings.ads.fillRate, c.fillRate) << c.ads;
        EXPECT_EQ(settings.ads.Local().videoSeconds, c.videoSeconds) << c.ads;
        // No row names this member, so it shows that a bad neighbour leaves the other defaults as
        // they were.
        EXPECT_EQ(settings.ads.iosAppId, defaults.iosAppId) << c.ads;
    }
}

// How long the local network's loads take and how long an interstitial keeps its close button: a
// number out of its range goes back to its default alone.
TEST(AppSettings, AdTimingsOutOfTheirRangeKeepTheirDefaults) {
    const AdSettings defaults;
    // Zero is taken for both times, while 601 and 60.5 are too large. The last row mixes the two
    // outcomes: -1 falls back to the default load time and the 3 beside it is kept.
    struct Case {
        const char* ads;
        double loadSeconds;
        double closeAfterSeconds;
    } cases[] = {
        {R"({"loadSeconds":0.25,"closeAfterSeconds":5})", 0.25, 5},
        {R"({"loadSeconds":0,"closeAfterSeconds":0})", 0, 0},
        {R"({"loadSeconds":601,"closeAfterSeconds":60.5})", defaults.loadSeconds, defaults.closeAfterSeconds},
        {R"({"loadSeconds":-1,"closeAfterSeconds":3})", defaults.loadSeconds, 3},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"supportMail":"help@studio.example","ads":)") + c.ads + "}";
        AppSettings settings = AppSettings::Parse(text, "test settings");
        EXPECT_EQ(settings.supportMail, "help@studio.example") << c.ads;
        // Both times are read from Local, the settings as the local network gets them.
        EXPECT_EQ(settings.ads.Local().loadSeconds, c.loadSeconds) << c.ads;
        EXPECT_EQ(settings.ads.Local().closeAfterSeconds, c.closeAfterSeconds) << c.ads;
        EXPECT_EQ(settings.ads.fillRate, defaults.fillRate) << c.ads;
    }
}
