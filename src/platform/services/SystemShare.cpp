/*
 * Text goes to the clipboard and addresses to the system's handler, both through SDL. SendMail
 * builds a mailto address and passes it to OpenUrl, so mail meets the same scheme check as a web
 * page. Failures are only logged; the caller gets no result.
 */
#include "platform/services/SystemShare.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <cctype>

namespace engine {

bool SystemShare::IsOpenableUrl(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

std::string SystemShare::PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, since isalnum is undefined for negative values and c >> 4 must index
    // 0..15. A space (32) becomes %20; a UTF-8 letter is encoded byte by byte.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '@') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void SystemShare::ShareText(const std::string& /*subject*/, const std::string& text) {
    // The subject is for a mail or message app; what the player pastes is the shared text itself.
    if (SDL_SetClipboardText(text.c_str()) != 0)
        spdlog::warn("share: the text could not be copied to the clipboard ({})", SDL_GetError());
    else
        spdlog::info("share: the text is on the clipboard");
}

void SystemShare::SendMail(const std::string& to, const std::string& subject, const std::string& body) {
    OpenUrl("mailto:" + PercentEncode(to) + "?subject=" + PercentEncode(subject) +
            "&body=" + PercentEncode(body));
}

void SystemShare::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        spdlog::warn("open address: \"{}\" is not an http, https or mailto address; nothing is opened", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        spdlog::warn("open address: the system could not open {} ({})", url, SDL_GetError());
    else
        spdlog::info("open address: {}", url);
}

}  // namespace engine
