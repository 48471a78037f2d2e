#pragma once
#include <string>

#include "platform/core/Component.h"

// The support mail: opens the player's mail app with our address, the game's name as the subject,
// and a body that leaves a line for the player's words over the facts we need to help (version,
// language, device, system, level).
class ContactUsButton : public engine::Component {
public:
    static constexpr const char* defaultSupportAddress = "destek@tessaroon.example";
    static constexpr const char* mailSubject = "Tessaroon";

    void ContactUs();

    // The mail's text as the body and subject of a mailto address: UTF-8 bytes, everything outside
    // letters, digits and "-_.~" as %XX; a space is %20 (a mail app shows a "+" as a plus sign).
    static std::string MyEscapeURL(const std::string& url);
    // The body before escaping, with CR LF line breaks.
    static std::string MailBody();
    static std::string MailUrl();

    // From the settings. An address that is not one plain address (no "@", or spaces, "?", "&",
    // "#", "%", ":" or control bytes in it) is refused with one log line; the one before stays.
    static void ConfigureSupportAddress(const std::string& address);
    static const std::string& SupportAddress();
    static bool IsPlainAddress(const std::string& address);
};
