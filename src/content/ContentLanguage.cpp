#include "content/ContentLanguage.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr const char* kDefaultLanguage = "TR";
}

std::string ContentLanguage::Code() {
    std::string code = engine::PlayerPrefs::GetString(Constants::langCode, kDefaultLanguage);
    if (IsSafeCode(code)) return code;
    spdlog::warn("stored LangCode \"{}\" is not a language code (letters, digits, '-', '_'); using TR", code);
    return kDefaultLanguage;
}

std::string ContentLanguage::Culture() {
    return engine::PlayerPrefs::GetString(Constants::cultureInfo, "en-US");
}

bool ContentLanguage::IsSafeCode(const std::string& code) {
    if (code.empty()) return false;
    for (unsigned char ch : code) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                        ch == '-' || ch == '_';
        if (!ok) return false;
    }
    return true;
}
