/*
 * Checks which addresses may be opened and how text is escaped for a mail link.
 */
#include "platform/services/SystemShare.h"

#include <gtest/gtest.h>

using engine::SystemShare;

TEST(SystemShare, OnlyWebAndMailAddressesAreHandedToTheSystem) {
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://tessaroon.example/privacy", true},
        {"http://example.org", true},
        {"mailto:a@b.c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
        {"/usr/bin/xterm", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemShare::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(SystemShare, MailPartsAreEncoded) {
    EXPECT_EQ(SystemShare::PercentEncode("Tessaroon destek & soru?"), "Tessaroon%20destek%20%26%20soru%3F");
    // The letter is two bytes in UTF-8, C5 and 9F, and each byte is escaped separately.
    EXPECT_EQ(SystemShare::PercentEncode("ş"), "%C5%9F");
}
