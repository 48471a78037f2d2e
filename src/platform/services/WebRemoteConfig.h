#pragma once
// The remote configuration in the browser: one GET through the browser's fetch, answered on the
// main thread between frames. The same limits as the desktop's (a time limit, a size cap, http and
// https only) and the same reading of the answer: a JSON object of key -> value.
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/services/RemoteConfig.h"
#include "platform/services/RemoteValues.h"

namespace engine {

class WebRemoteConfig final : public RemoteConfig {
public:
    struct Options {
        unsigned timeoutMs = 10000;
        std::size_t maxBytes = kRemoteConfigMaxBytes;
    };

    explicit WebRemoteConfig(Options options);
    WebRemoteConfig() : WebRemoteConfig(Options{}) {}
    // A fetch still running is abandoned: its answer finds no one and is dropped.
    ~WebRemoteConfig() override;
    WebRemoteConfig(const WebRemoteConfig&) = delete;
    WebRemoteConfig& operator=(const WebRemoteConfig&) = delete;

    void Fetch(const std::string& url, std::function<void(bool ok)> done = {}) override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;

    // The values of an answer: a JSON object, not nested too deep; strings as they are, other values
    // as their JSON text. False, values untouched, for anything else.
    static bool ParseValues(const std::string& body, std::map<std::string, std::string>& values);
    // Only the web: a settings value must not reach the page's own files or other schemes.
    static bool IsFetchableUrl(const std::string& url);

    // The answer of the fetch (status 0: no answer), also for the tests.
    void Answer(int status, const char* data, std::size_t size, const std::string& error);

    // What the browser's callback holds on to; it outlives a fetcher that goes first.
    struct Pending;

private:
    Options options_;
    std::map<std::string, std::string> values_;
    std::function<void(bool)> done_;
    std::string url_;
    bool started_ = false;
    Pending* pending_ = nullptr;
};

}  // namespace engine
