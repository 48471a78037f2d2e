#pragma once
// Sharing in the browser: the page's share sheet (navigator.share) where the browser has one, else
// the clipboard; addresses (the privacy page, the support mail) open as links in a new tab.
#include <string>

#include "platform/services/ShareService.h"

namespace engine {

class WebShare final : public ShareService {
public:
    void ShareText(const std::string& subject, const std::string& text) override;
    void SendMail(const std::string& to, const std::string& subject, const std::string& body) override;
    void OpenUrl(const std::string& url) override;
    // A phone's browser has a share sheet; a desktop browser copies to the clipboard instead.
    bool CopiesToClipboard() const override;
};

}  // namespace engine
