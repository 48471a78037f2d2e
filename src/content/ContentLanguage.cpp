#include "content/ContentLanguage.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr const char* kDefaultLanguage = "TR";
constexpr const char* kDefaultCulture = "en-US";
// Language tags are short; a longer one is damage, not a rare culture.
constexpr std::size_t kMaxCodeLength = 35;

// The stored value, or the default with one log line per bad value: these are read for every
// word of a content file, so a bad value must not fill the log.
std::string Checked(const char* key, const char* fallback, std::optional<std::string>& lastReported) {
    std::string value = engine::PlayerPrefs::GetString(key, fallback);
    if (ContentLanguage::IsSafeCode(value)) return value;
    if (value != lastReported) {
        constexpr std::size_t kShown = 40;
        spdlog::warn(
            "stored {} \"{}\"{} ({} bytes) is not a language code (up to {} letters, digits, '-', '_'); "
            "using {}",
            key, value.substr(0, kShown), value.size() > kShown ? "..." : "", value.size(), kMaxCodeLength,
            fallback);
        lastReported = std::move(value);
    }
    return fallback;
}

}  // namespace

std::string ContentLanguage::Code() {
    static std::optional<std::string> lastReported;
    return Checked(Constants::langCode, kDefaultLanguage, lastReported);
}

std::string ContentLanguage::Culture() {
    static std::optional<std::string> lastReported;
    return Checked(Constants::cultureInfo, kDefaultCulture, lastReported);
}

bool ContentLanguage::IsSafeCode(const std::string& code) {
    if (code.empty() || code.size() > kMaxCodeLength) return false;
    for (unsigned char ch : code) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                        ch == '-' || ch == '_';
        if (!ok) return false;
    }
    return true;
}
