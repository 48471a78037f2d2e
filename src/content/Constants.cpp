#include "content/Constants.h"

#include "content/StoredRanges.h"

namespace {

// A function-local value, so the table's reference is valid whatever order start-up runs in.
std::string& PrivacyPolicyValue() {
    static std::string value = Constants::defaultPrivacyPolicy;
    return value;
}

// Before anything of the game reads a stored counter.
[[maybe_unused]] const bool storedRangesRegistered = StoredRanges::Register();

}  // namespace

const std::string& Constants::privacyPolicy = PrivacyPolicyValue();

void Constants::ConfigurePrivacyPolicy(const std::string& url) {
    if (!url.empty()) PrivacyPolicyValue() = url;
}
