/*
 * Runs a single browser fetch and turns its outcome into a map of values. Fetch starts the
 * request, the browser calls Finished, and Finished passes the result to Answer, which checks it,
 * marks the configuration ready and calls the caller's callback. A small heap record links the
 * request to its fetcher, so either may end first.
 */
#include "platform/services/WebRemoteConfig.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include <spdlog/spdlog.h>

#include "platform/services/RemoteValues.h"

namespace engine {

// What the browser's callback finds: the fetcher, or null once the fetcher is gone.
struct WebRemoteConfig::Pending {
    WebRemoteConfig* owner;
};

namespace {

void Finished(emscripten_fetch_t* fetch) {
    auto* pending = static_cast<WebRemoteConfig::Pending*>(fetch->userData);
    if (pending->owner) {
        // An HTTP error such as 404 counts as answered and keeps its status; status 0 is left for
        // requests that got no reply.
        const bool answered = fetch->readyState == 4 && fetch->status != 0;
        pending->owner->Answer(
            answered ? fetch->status : 0, fetch->data, static_cast<std::size_t>(fetch->numBytes),
            answered ? std::string() : std::string("no answer (offline, refused or timed out)"));
    }
    // The callback owns the record and frees it, whether or not the fetcher is still there.
    delete pending;
    emscripten_fetch_close(fetch);
}

}  // namespace

WebRemoteConfig::WebRemoteConfig(Options options) : options_(options) {}

WebRemoteConfig::~WebRemoteConfig() {
    if (pending_) pending_->owner = nullptr;
}

bool WebRemoteConfig::IsFetchableUrl(const std::string& url) {
    for (const char* scheme : {"https://", "http://"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::strlen(scheme)) return true;
    return false;
}

void WebRemoteConfig::Fetch(const std::string& url, std::function<void(bool ok)> done) {
    if (started_) {
        spdlog::warn("remote configuration is fetched once per run; ignoring the fetch of {}", url);
        if (done) done(false);
        return;
    }
    started_ = true;
    url_ = url;
    done_ = std::move(done);
    if (!IsFetchableUrl(url)) {
        // A refused address is answered at once, so done runs before Fetch returns.
        Answer(0, nullptr, 0, "not an http or https address");
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = options_.timeoutMs;
    pending_ = new Pending{this};
    attr.userData = pending_;
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    emscripten_fetch(&attr, url.c_str());
}

void WebRemoteConfig::Answer(int status, const char* data, std::size_t size, const std::string& error) {
    // Finished deletes the record after this call; a pointer kept here would let the destructor
    // write to freed memory.
    pending_ = nullptr;
    bool ok = false;
    if (status == 0) {
        spdlog::warn("remote configuration {} could not be fetched: {}; the defaults apply", url_, error);
    } else if (status < 200 || status >= 300) {
        spdlog::warn("remote configuration {} could not be fetched: HTTP status {}; the defaults apply", url_,
                     status);
    } else if (size > options_.maxBytes) {
        spdlog::warn(
            "remote configuration {} could not be fetched: the answer is larger than {} bytes; the "
            "defaults apply",
            url_, options_.maxBytes);
    } else if (!ParseValues(std::string(data ? data : "", data ? size : 0), values_)) {
        spdlog::warn("remote configuration {} did not answer a JSON object; the defaults apply", url_);
    } else {
        ok = true;
    }
    // Ready is set on failure too, and before the callback, so that GetString already serves the
    // fetched values inside it.
    MarkReady();
    if (done_) done_(ok);
}

bool WebRemoteConfig::ParseValues(const std::string& body, std::map<std::string, std::string>& values) {
    return ParseRemoteValues(body, values);
}

std::string WebRemoteConfig::GetString(const std::string& key, const std::string& def) const {
    if (!IsReady()) return def;
    const auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

}  // namespace engine
