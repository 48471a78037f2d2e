#pragma once
#include <string>

// The content language and upper-casing culture, read from the store at the moment of use.
class ContentLanguage {
public:
    ContentLanguage() = delete;

    // "LangCode" (absent: "TR"). It names resource paths, so a value with anything but letters,
    // digits, '-' and '_', or longer than a language tag, is treated as "TR"; each bad value is
    // reported once.
    static std::string Code();
    // "CultureInfo" (absent: "en-US"), for upper-casing the words of XML content; checked as Code,
    // a bad value is replaced by "en-US".
    static std::string Culture();
    static bool IsSafeCode(const std::string& code);
};
