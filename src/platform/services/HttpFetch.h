#pragma once
// The remote configuration over HTTP(S): one GET of a JSON object of key -> value on a worker
// thread (libcurl, certificates verified, a time limit, a size cap). The worker stores the values
// and only then sets the ready flag; the main thread polls IsReady() before it reads.
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "platform/services/RemoteConfig.h"
#include "platform/services/RemoteValues.h"

namespace engine {

struct HttpFetchOptions {
    long timeoutMs = 10000;  // the whole transfer
    long connectTimeoutMs = 5000;
    std::size_t maxBytes = kRemoteConfigMaxBytes;
};

struct HttpResult {
    bool ok = false;  // a 2xx answer within the limits
    long status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // why it failed, for the log
};

class HttpFetcher final : public RemoteConfig {
public:
    explicit HttpFetcher(HttpFetchOptions options = {});
    // Cancels a transfer still running and waits for the worker.
    ~HttpFetcher() override;
    HttpFetcher(const HttpFetcher&) = delete;
    HttpFetcher& operator=(const HttpFetcher&) = delete;

    // One fetch per fetcher: the values are written once, before the ready flag, and then only
    // read. A second call logs and answers `done(false)` at once.
    void Fetch(const std::string& url, std::function<void(bool ok)> done = {}) override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;

    // A blocking GET of an http:// or https:// address; `cancel` (may be null) aborts it.
    static HttpResult Get(const std::string& url, const HttpFetchOptions& options,
                          const std::atomic<bool>* cancel = nullptr);
    // The values of a configuration answer: a JSON object; strings are taken as they are, other
    // values as their JSON text. False (values untouched) for anything else.
    static bool ParseValues(const std::string& body, std::map<std::string, std::string>& values);

private:
    HttpFetchOptions options_;
    std::map<std::string, std::string> values_;
    std::atomic<bool> cancel_{false};
    bool started_ = false;
    std::thread worker_;
};

}  // namespace engine
