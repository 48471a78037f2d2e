/*
 * A fetch's callback is held until Deliver answers it; a second Fetch before that replaces the
 * callback, and the first is dropped without being run.
 */
#include "platform/services/RecordingRemoteConfig.h"

#include <utility>

namespace engine {

void RecordingRemoteConfig::Fetch(const std::string& url, std::function<void(bool ok)> done) {
    fetchedUrls.push_back(url);
    pending_ = std::move(done);
}

std::string RecordingRemoteConfig::GetString(const std::string& key, const std::string& def) const {
    if (!IsReady()) return def;
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

void RecordingRemoteConfig::Deliver(std::map<std::string, std::string> values, bool ok) {
    // A failed answer keeps the earlier values.
    if (ok) values_ = std::move(values);
    MarkReady();
    // Emptying pending_ before the call lets the callback start a new Fetch whose own callback is
    // not lost.
    if (auto done = std::exchange(pending_, nullptr)) done(ok);
}

}  // namespace engine
