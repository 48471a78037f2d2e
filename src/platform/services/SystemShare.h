#pragma once
// Sharing on a desktop: text goes to the clipboard, mail and web addresses open with the system's
// own handler. A phone binding replaces this with the share sheet.
#include <string>

#include "platform/services/ShareService.h"

namespace engine {

class SystemShare final : public ShareService {
public:
    void ShareText(const std::string& subject, const std::string& text) override;
    void SendMail(const std::string& to, const std::string& subject, const std::string& body) override;
    // Only http, https and mailto addresses are handed to the system.
    void OpenUrl(const std::string& url) override;
    bool CopiesToClipboard() const override { return true; }

    static bool IsOpenableUrl(const std::string& url);
    static std::string PercentEncode(const std::string& text);
};

}  // namespace engine
