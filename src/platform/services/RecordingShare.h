/*
 * Shares, mails and opened addresses are kept in three lists, and nothing is handed to the system.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/ShareService.h"

namespace engine {

class RecordingShare final : public ShareService {
public:
    struct Shared {
        std::string subject, text;
    };
    struct Mail {
        std::string to, subject, body;
    };
    // Each list is in call order, but the order between a share and a mail is not recorded.
    std::vector<Shared> shared;
    std::vector<Mail> mails;
    std::vector<std::string> openedUrls;
    bool copiesToClipboard = false;  // true: behaves like the desktop's clipboard share

    void ShareText(const std::string& subject, const std::string& text) override {
        shared.push_back({subject, text});
    }
    void SendMail(const std::string& to, const std::string& subject, const std::string& body) override {
        mails.push_back({to, subject, body});
    }
    // The address is kept as given, without the scheme check that SystemShare makes.
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool CopiesToClipboard() const override { return copiesToClipboard; }
};

}  // namespace engine
