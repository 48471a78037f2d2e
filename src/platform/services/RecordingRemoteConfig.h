#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/RemoteConfig.h"

namespace engine {

// Remembers the fetched addresses; the test answers with Deliver (from any thread, as the network would).
class RecordingRemoteConfig final : public RemoteConfig {
public:
    std::vector<std::string> fetchedUrls;

    void Fetch(const std::string& url, std::function<void(bool ok)> done = {}) override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;

    // Answers the last fetch: stores the values (on success), marks ready, runs its callback.
    void Deliver(std::map<std::string, std::string> values, bool ok = true);

private:
    std::map<std::string, std::string> values_;
    std::function<void(bool)> pending_;
};

}  // namespace engine
