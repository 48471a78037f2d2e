#include "platform/services/HttpFetch.h"

#include <mutex>
#include <utility>

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include "platform/services/RemoteValues.h"

namespace engine {
namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes;
    bool tooBig = false;
    const std::atomic<bool>* cancel;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t.body.size() + n > t.maxBytes) {
        t.tooBig = true;
        return 0;  // stops the transfer
    }
    t.body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(user);
    return t.cancel && t.cancel->load() ? 1 : 0;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpFetcher::HttpFetcher(HttpFetchOptions options) : options_(options) {}

HttpFetcher::~HttpFetcher() {
    cancel_.store(true);
    if (worker_.joinable()) worker_.join();
}

HttpResult HttpFetcher::Get(const std::string& url, const HttpFetchOptions& options,
                            const std::atomic<bool>* cancel) {
    InitCurlOnce();
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "libcurl could not start a transfer";
        return result;
    }
    Transfer transfer{{}, options.maxBytes, false, cancel};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only the web: a settings value must not reach files or other protocols.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker thread: no SIGALRM for timeouts
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
        result.body = std::move(transfer.body);
    }
    return result;
}

bool HttpFetcher::ParseValues(const std::string& body, std::map<std::string, std::string>& values) {
    return ParseRemoteValues(body, values);
}

void HttpFetcher::Fetch(const std::string& url, std::function<void(bool ok)> done) {
    if (started_) {
        spdlog::warn("remote configuration is fetched once per run; ignoring the fetch of {}", url);
        if (done) done(false);
        return;
    }
    started_ = true;
    worker_ = std::thread([this, url, done = std::move(done)] {
        const HttpResult answer = Get(url, options_, &cancel_);
        bool ok = answer.ok;
        if (!ok) {
            spdlog::warn("remote configuration {} could not be fetched: {}; the defaults apply", url,
                         answer.error);
        } else if (!ParseValues(answer.body, values_)) {
            spdlog::warn("remote configuration {} did not answer a JSON object; the defaults apply", url);
            ok = false;
        }
        MarkReady();
        if (done) done(ok);
    });
}

std::string HttpFetcher::GetString(const std::string& key, const std::string& def) const {
    if (!IsReady()) return def;
    const auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

}  // namespace engine
