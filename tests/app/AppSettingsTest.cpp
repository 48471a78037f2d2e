/*
 * Writes one settings.json per table row into a temporary folder, loads it through
 * AppSettings::Load and compares three members with what the row expects. The rows show that
 * members stand alone: a missing or wrongly typed one falls back to its default while a good
 * neighbour is still taken, and unknown members are ignored.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

TEST(AppSettings, MembersMissingOrBrokenKeepTheDefaults) {
    struct Case {
        const char* file;  // null: no file at all
        const char* privacyPolicy;
        const char* remoteConfigUrl;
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
        test::TempDir dir;
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before Load opens it. The null row writes nothing into its fresh folder.
        if (c.file) std::ofstream(dir / "settings.json") << c.file;
        AppSettings settings = AppSettings::Load(dir / "settings.json");
        EXPECT_EQ(settings.privacyPolicy, c.privacyPolicy) << (c.file ? c.file : "no file");
        EXPECT_EQ(settings.remoteConfigUrl, c.remoteConfigUrl) << (c.file ? c.file : "no file");
        EXPECT_EQ(settings.supportMail, c.supportMail) << (c.file ? c.file : "no file");
    }
}
