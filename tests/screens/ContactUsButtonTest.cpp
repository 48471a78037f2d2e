/*
 * Checks the support mail at three levels: the escaping of single strings, the whole URL as
 * ContactUs hands it to the share service, and a press on the real menu's button. The middle tests
 * swap in fixed device facts and a share service that records the URL, so it can be compared byte
 * for byte. The support address and the installed services outlive a single test, so the fixture
 * puts both back when each one ends.
 */
#include "screens/ContactUsButton.h"

#include <gtest/gtest.h>

#include "platform/services/FixedDeviceInfo.h"
#include "platform/services/RecordingShare.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EngineHarness.h"
#include "support/game/GameHarness.h"

namespace {

// name becomes the ending of the generated test's name, so it must be unique in the list and hold
// letters, digits or underscores alone.
struct EscapeCase {
    const char* name;
    const char* text;
    const char* escaped;
};

class MailEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(MailEscaping, KeepsTheMailReadableInTheMailApp) {
    EXPECT_EQ(ContactUsButton::MyEscapeURL(GetParam().text), GetParam().escaped);
}

// Escaping goes byte by byte over UTF-8: "İş ğü" is four letters of two bytes and a space, so nine
// escapes come out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailEscaping,
    testing::Values(EscapeCase{"PlainName", "Tessaroon", "Tessaroon"},
                    EscapeCase{"SpacesAsPercent20", "System Language : English",
                               "System%20Language%20%3A%20English"},
                    EscapeCase{"LiteralPlusStaysAPlus", "1+1 = 2", "1%2B1%20%3D%202"},
                    EscapeCase{"TurkishLettersAsUtf8Bytes", "İş ğü", "%C4%B0%C5%9F%20%C4%9F%C3%BC"},
                    EscapeCase{"LineBreaksSurvive", "a\r\nb", "a%0D%0Ab"},
                    EscapeCase{"AddressPartsCannotBreakOut", "x&body=y?z#w%", "x%26body%3Dy%3Fz%23w%25"},
                    EscapeCase{"UnreservedStay", "a-b_c.d~e", "a-b_c.d~e"}),
    [](const auto& info) { return std::string(info.param.name); });

class ContactMail : public testing::Test {
protected:
    void SetUp() override {
        device_.appVersion = "1.2.3";
        device_.systemLanguage = "Turkish";
        device_.deviceModel = "Pixel 7";
        device_.operatingSystem = "Android 14";
        engine::Services::Install(&device_);
        engine::Services::Install(&share_);
    }
    // The services were given pointers to this fixture's members, so they are cleared before those
    // members die. The casts choose which Install overload gets the null.
    void TearDown() override {
        engine::Services::Install(static_cast<engine::ShareService*>(nullptr));
        engine::Services::Install(static_cast<engine::DeviceInfo*>(nullptr));
        ContactUsButton::ConfigureSupportAddress(ContactUsButton::defaultSupportAddress);
    }
    // Call it once in a test: the recorder keeps earlier URLs, and a second call would break the
    // count of one. With nothing recorded it returns "", so the caller's comparison fails instead
    // of back() reading an empty vector.
    std::string Mail() {
        harness_.Runtime().RegisterScene(
            "S", [](engine::Scene& s) { s.Create("Contact").Add<ContactUsButton>(); });
        harness_.Load("S");
        harness_.Get<ContactUsButton>()->ContactUs();
        EXPECT_EQ(share_.openedUrls.size(), 1u);
        return share_.openedUrls.empty() ? "" : share_.openedUrls.back();
    }

    // The harness is declared last and so destroyed first, while the device facts and the recorder
    // still exist.
    engine::FixedDeviceInfo device_;
    engine::RecordingShare share_;
    test::EngineHarness harness_;
};

TEST_F(ContactMail, OpensTheSupportAddressWithAnEmptyDescriptionLineAndTheFacts) {
    engine::PlayerPrefs::SetInt("UserLevel", 41);
    EXPECT_EQ(ContactUsButton::MailBody(),
              "Description : \r\nVersion : 1.2.3\r\nSystem Language : Turkish\r\nDevice Type : Pixel 7\r\n"
              "OS_Version : Android 14\r\nLevel : 41");
    EXPECT_EQ(Mail(),
              "mailto:destek@tessaroon.example?subject=Tessaroon&body="
              "Description%20%3A%20%0D%0AVersion%20%3A%201.2.3%0D%0ASystem%20Language%20%3A%20Turkish%0D%0A"
              "Device%20Type%20%3A%20Pixel%207%0D%0AOS_Version%20%3A%20Android%2014%0D%0ALevel%20%3A%2041");
}

TEST_F(ContactMail, ALevelNeverStoredStillGivesItsLine) {
    EXPECT_TRUE(Mail().ends_with("Level%20%3A%200"));
}

TEST_F(ContactMail, TheAddressIsASettingAndABrokenOneKeepsThePreviousAddress) {
    ContactUsButton::ConfigureSupportAddress("help@studio.example");
    EXPECT_EQ(ContactUsButton::SupportAddress(), "help@studio.example");
    // Each bad address is tried while a good custom one is set, which shows that a refusal keeps
    // the current address and does not fall back to the default.
    for (const char* bad : {"no-at-sign", "two@at@signs", "a@b?cc=evil@x", "a b@c", "a@b&body=x", "@b", "a@",
                            "javascript:a@b", "a@b\r\nBcc: c@d"}) {
        ContactUsButton::ConfigureSupportAddress(bad);
        EXPECT_EQ(ContactUsButton::SupportAddress(), "help@studio.example") << bad;
    }
    ContactUsButton::ConfigureSupportAddress("");  // not set: the one before stays
    EXPECT_TRUE(Mail().starts_with("mailto:help@studio.example?subject=Tessaroon&body="));
}

}  // namespace

namespace {

// The options panel's button, as the player presses it.
TEST(ContactButton, TheOptionsButtonOpensTheSupportMail) {
    // Expects the default address, which holds because ContactMail restores it after each of its
    // tests.
    GameHarness game;
    game.Prefs().SetInt("UserLevel", 7);
    game.Load("MainMenuScene");
    ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/ContactUsButton"));
    ASSERT_EQ(game.share.openedUrls.size(), 1u);
    EXPECT_TRUE(
        game.share.openedUrls[0].starts_with("mailto:destek@tessaroon.example?subject=Tessaroon&body="));
    EXPECT_TRUE(game.share.openedUrls[0].ends_with("Level%20%3A%207"));
}

}  // namespace
