// The info cards of a language, and the escaping of the support mail (its address comes from the
// settings file).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "content/XmlParser.h"
#include "screens/ContactUsButton.h"

namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool OnlyUrlSafe(const std::string& escaped) {
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '%') {
            if (i + 2 >= escaped.size() || !IsHex(escaped[i + 1]) || !IsHex(escaped[i + 2])) return false;
            i += 2;
        } else if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.' &&
                   c != '~') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    for (const char* element : {"title", "item"})
        if (const auto cards = XmlParser::ParseInfoTexts(text, element, "info cards"))
            for (const std::string& card : *cards) (void)card.size();

    const std::string raw(text);
    const std::string escaped = ContactUsButton::MyEscapeURL(raw);
    if (!OnlyUrlSafe(escaped))
        fuzz::Fail("an escaped mail text holds a character outside the URL-safe set", escaped);
    // Whatever the settings say, the mail goes to one plain address: nothing can add a header.
    ContactUsButton::ConfigureSupportAddress(raw);
    if (!ContactUsButton::IsPlainAddress(ContactUsButton::SupportAddress()))
        fuzz::Fail("a support address that is not one plain address was taken",
                   ContactUsButton::SupportAddress());
    ContactUsButton::ConfigureSupportAddress(ContactUsButton::defaultSupportAddress);
    return 0;
}
