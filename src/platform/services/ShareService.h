#pragma once
// The device's share sheet, mail handler and web browser.
#include <string>

namespace engine {

class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void ShareText(const std::string& subject, const std::string& text) = 0;
    virtual void SendMail(const std::string& to, const std::string& subject, const std::string& body) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // A desktop has no share sheet: the text lands on the clipboard, and the screen should say so.
    virtual bool CopiesToClipboard() const { return false; }
};

}  // namespace engine
