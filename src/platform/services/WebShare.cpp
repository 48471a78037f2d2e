/*
 * Three small JavaScript functions connect the share interface to the page, and C++ picks its log
 * line from the number they return. Sharing prefers the share sheet and falls back to the
 * clipboard. Mail and web addresses both go through OpenUrl, with the encoding and scheme check
 * borrowed from SystemShare.
 */
#include "platform/services/WebShare.h"

#include <emscripten.h>

#include <spdlog/spdlog.h>

#include "platform/services/SystemShare.h"

namespace engine {
namespace {

// 1: the share sheet opens, 2: the text goes to the clipboard, 0: the page can do neither.
EM_JS(int, tess_share_text, (const char* subject, const char* text), {
    const title = UTF8ToString(subject);
    const body = UTF8ToString(text);
    if (navigator.share) {
        // An empty subject is left out instead of being sent as an empty title. The promise
        // settles after this function has returned, so 1 means that the sheet was asked for, not
        // that the player shared.
        navigator.share(title ? {title : title, text : body} : {text : body}).catch(function(e) {
            console.log("share: the share sheet was closed (" + e + ")");
        });
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        // Plain text has no title field, so a subject becomes a first line of its own.
        navigator.clipboard.writeText(title ? title + "\n" + body : body).catch(function(e) {
            console.log("share: the clipboard refused the text (" + e + ")");
        });
        return 2;
    }
    return 0;
});

EM_JS(int, tess_can_share, (), { return navigator.share ? 1 : 0; });

// A mail address opens in the same tab (the mail handler takes it); a page in a new one.
EM_JS(int, tess_open_link, (const char* address), {
    const url = UTF8ToString(address);
    if (url.startsWith("mailto:")) {
        // The page is not told whether a mail handler took the address, so 1 is returned
        // regardless.
        window.location.href = url;
        return 1;
    }
    return window.open(url, "_blank", "noopener") ? 1 : 0;
});

}  // namespace

void WebShare::ShareText(const std::string& subject, const std::string& text) {
    // UTF8ToString copies both texts during the call, so the later asynchronous work does not
    // depend on these C++ strings.
    switch (tess_share_text(subject.c_str(), text.c_str())) {
        case 1:
            spdlog::info("share: the share sheet is open");
            break;
        case 2:
            spdlog::info("share: the text is on the clipboard");
            break;
        default:
            spdlog::warn("share: this browser can neither share nor copy the text");
            break;
    }
}

void WebShare::SendMail(const std::string& to, const std::string& subject, const std::string& body) {
    // Encoding keeps a & in the subject (%26) from starting a new mailto field.
    OpenUrl("mailto:" + SystemShare::PercentEncode(to) + "?subject=" + SystemShare::PercentEncode(subject) +
            "&body=" + SystemShare::PercentEncode(body));
}

void WebShare::OpenUrl(const std::string& url) {
    if (!SystemShare::IsOpenableUrl(url)) {
        spdlog::warn("open address: \"{}\" is not an http, https or mailto address; nothing is opened", url);
        return;
    }
    if (tess_open_link(url.c_str()))
        spdlog::info("open address: {}", url);
    else
        spdlog::warn("open address: the browser blocked the new tab for {}", url);
}

bool WebShare::CopiesToClipboard() const {
    return tess_can_share() == 0;
}

}  // namespace engine
