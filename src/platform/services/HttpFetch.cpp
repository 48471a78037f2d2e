/*
 * Fetches a web address through a libcurl loaded at run time and serves the answer as key/value
 * pairs. Fetch starts one worker thread, which runs the blocking Get, parses the body into
 * values_, marks the fetcher ready and then calls the callback. GetString gives the caller's
 * default until the fetcher is ready. The destructor raises cancel_, which the progress callback
 * polls during a transfer, and then joins the worker.
 */
#include "platform/services/HttpFetch.h"

#include <utility>

#include <SDL.h>
#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include "platform/services/RemoteValues.h"

namespace engine {
namespace {

// State shared by the two callbacks of one Get. It lives on Get's stack, which is long enough
// because the transfer runs entirely inside easyPerform.
struct Transfer {
    std::string body;
    std::size_t maxBytes;
    bool tooBig = false;
    const std::atomic<bool>* cancel;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A chunk that would pass the cap is refused whole: with a cap of 100 and 90 bytes stored, 10
    // more are taken but 20 are not. This also catches answers that do not announce their size.
    if (t.body.size() + n > t.maxBytes) {
        t.tooBig = true;
        return 0;  // stops the transfer
    }
    t.body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(user);
    // A nonzero return makes libcurl abort the transfer.
    return t.cancel && t.cancel->load() ? 1 : 0;
}

// The calls of libcurl that a fetch makes. The library is loaded by the first fetch (on its worker
// thread, after the first frame), not when the game starts: with its TLS, HTTP/2, SSH, LDAP and
// Kerberos libraries it is the largest part of what a start would otherwise link, for a request
// that is made once, in the background.
struct CurlCalls {
    // The types come from curl's own header, so calls through these pointers are still checked by
    // the compiler though nothing links to the library.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

template <class Call>
bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
    return call != nullptr;
}

// Loaded and initialised once, and kept for the life of the process; null when libcurl is missing
// (the reason goes into `error` each time, for the fetch's log line).
const CurlCalls* LoadCurl(std::string& error) {
    // Kept beside the result because the loader below runs only once, while later callers need the
    // reason too.
    static std::string failure;
    // The language runs this initialiser once and makes other threads wait for it. A failure is
    // remembered as well, so loading is not tried again in this process.
    static const CurlCalls* loaded = []() -> const CurlCalls* {
        void* library = SDL_LoadObject("libcurl.so.4");
        if (!library) {
            failure = std::string("libcurl cannot be loaded (") + SDL_GetError() + ")";
            return nullptr;
        }
        // Static, because its address outlives the lambda as the result.
        static CurlCalls calls;
        const bool ok = Find(library, "curl_global_init", calls.globalInit) &&
                        Find(library, "curl_easy_init", calls.easyInit) &&
                        Find(library, "curl_easy_setopt", calls.easySetopt) &&
                        Find(library, "curl_easy_perform", calls.easyPerform) &&
                        Find(library, "curl_easy_getinfo", calls.easyGetinfo) &&
                        Find(library, "curl_easy_cleanup", calls.easyCleanup) &&
                        Find(library, "curl_easy_strerror", calls.easyStrerror);
        if (!ok) {
            failure = "libcurl lacks a call the fetch needs";
            return nullptr;
        }
        // Must come before the first easy handle is made; running inside the one-time initialiser
        // keeps it to a single call.
        calls.globalInit(CURL_GLOBAL_DEFAULT);
        return &calls;
    }();
    if (!loaded) error = failure;
    return loaded;
}

}  // namespace

HttpFetcher::HttpFetcher(HttpFetchOptions options) : options_(options) {}

HttpFetcher::~HttpFetcher() {
    // Raised before the join, which would otherwise wait for the transfer to end or time out. The
    // join itself is needed because the worker uses this object's members.
    cancel_.store(true);
    if (worker_.joinable()) worker_.join();
}

HttpResult HttpFetcher::Get(const std::string& url, const HttpFetchOptions& options,
                            const std::atomic<bool>* cancel) {
    // Starts as a failure: ok and body are set only in the last branch below, and the other ways
    // out leave a reason in error.
    HttpResult result;
    const CurlCalls* api = LoadCurl(result.error);
    if (!api) return result;
    CURL* curl = api->easyInit();
    if (!curl) {
        result.error = "libcurl could not start a transfer";
        return result;
    }
    Transfer transfer{{}, options.maxBytes, false, cancel};
    // Zeroed so that an empty first character means libcurl wrote no message; it must stay valid
    // until the handle is cleaned up.
    char errorText[CURL_ERROR_SIZE] = {};
    api->easySetopt(curl, CURLOPT_URL, url.c_str());
    // Only the web: a settings value must not reach files or other protocols.
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easySetopt(curl, CURLOPT_MAXREDIRS, 3L);
    api->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    api->easySetopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    api->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker thread: no SIGALRM for timeouts
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    api->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress reports are off by default; without this OnProgress would not run and a cancel
    // would go unnoticed.
    api->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = api->easyPerform(curl);
    // Has to be read before the cleanup frees the handle.
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    api->easyCleanup(curl);

    // Tested first, because a stop by OnData reaches here as a plain write error whose text would
    // hide the real reason.
    if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : api->easyStrerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        // A 404 is a completed transfer to libcurl, so the status needs its own test. After
        // redirects it is the status of the last answer.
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
    // Never reset, so a failed fetch is not repeated either.
    started_ = true;
    // The address and callback are captured by value, as the caller's own may be gone before the
    // worker uses them.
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
        // Comes after the last write to values_ and before the callback, so the callback can
        // already read values. It also runs after a failure, when lookups find nothing and fall
        // back to defaults.
        MarkReady();
        // Runs on the worker thread, so a callback that touches main-thread state has to hand the
        // work over itself.
        if (done) done(ok);
    });
}

std::string HttpFetcher::GetString(const std::string& key, const std::string& def) const {
    // Tested before values_ is touched, since the worker may still be filling the map.
    if (!IsReady()) return def;
    const auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

}  // namespace engine
