#include "content/Constants.h"

namespace {

// A function-local value, so the table's reference is valid whatever order start-up runs in.
std::string& PrivacyPolicyValue() {
    static std::string value = Constants::defaultPrivacyPolicy;
    return value;
}

}  // namespace

const std::string& Constants::privacyPolicy = PrivacyPolicyValue();

void Constants::ConfigurePrivacyPolicy(const std::string& url) {
    if (!url.empty()) PrivacyPolicyValue() = url;
}
