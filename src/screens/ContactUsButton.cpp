/*
 * Builds a mailto link from the support address, a fixed subject and a body of device facts, and
 * hands it to the platform to open. Subject and body are escaped, but the address goes in as it
 * is, which is why ConfigureSupportAddress takes only addresses that pass IsPlainAddress. The
 * address is shared by all buttons.
 */
#include "screens/ContactUsButton.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// Created on first use, so the default holds until a setting replaces it. The reference reaches
// callers of SupportAddress, who see a later change through it.
std::string& SupportAddressValue() {
    static std::string value = ContactUsButton::defaultSupportAddress;
    return value;
}

// Explicit ASCII ranges do not depend on the locale, and every byte of a multi-byte UTF-8
// character falls outside them.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

}  // namespace

void ContactUsButton::ContactUs() {
    engine::Services::Share().OpenUrl(MailUrl());
}

std::string ContactUsButton::MyEscapeURL(const std::string& url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // The worst case, where each byte becomes three characters.
    out.reserve(url.size() * 3);
    // Unsigned, so the shift below cannot give a negative index. Byte 0xC3 has the halves 12 and 3
    // and becomes "%C3".
    for (const unsigned char c : url) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string ContactUsButton::MailBody() {
    const engine::DeviceInfo& device = engine::Services::Device();
    // The first operand has to be a std::string, since two literals cannot be joined with "+".
    return std::string("Description") + " : \r\n" +                        //
           "Version" + " : " + device.AppVersion() + "\r\n" +              //
           "System Language" + " : " + device.SystemLanguage() + "\r\n" +  //
           "Device Type" + " : " + device.DeviceModel() + "\r\n" +         //
           "OS_Version" + " : " + device.OperatingSystem() + "\r\n" +      //
           "Level" + " : " + std::to_string(engine::PlayerPrefs::GetInt(Constants::userLevel));
}

std::string ContactUsButton::MailUrl() {
    return "mailto:" + SupportAddress() + "?subject=" + MyEscapeURL(mailSubject) +
           "&body=" + MyEscapeURL(MailBody());
}

bool ContactUsButton::IsPlainAddress(const std::string& address) {
    // Exactly one "@" is required, with something on both sides of it.
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    // Characters such as "?" and "&" would end the address part of the link or add fields to it,
    // and "%" would start an escape.
    for (const unsigned char c : address)
        if (c <= ' ' || c == 0x7f || c == '?' || c == '&' || c == '#' || c == '%' || c == ':' || c == '/' ||
            c == '\\' || c == '"' || c == '<' || c == '>')
            return false;
    return true;
}

void ContactUsButton::ConfigureSupportAddress(const std::string& address) {
    // An empty setting means no change and is not logged.
    if (address.empty()) return;
    if (!IsPlainAddress(address)) {
        spdlog::warn(
            "settings: supportMail \"{}\" is not one plain mail address; the support mail goes to {}",
            address, SupportAddressValue());
        return;
    }
    SupportAddressValue() = address;
}

const std::string& ContactUsButton::SupportAddress() {
    return SupportAddressValue();
}
