#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/PushMessaging.h"

namespace engine {

// No push service on this machine: subscriptions are kept, and a test (or nobody) delivers.
class RecordingPushMessaging final : public PushMessaging {
public:
    std::vector<std::function<void(const std::string&)>> tokenHandlers;
    std::vector<std::function<void(const PushMessage&)>> messageHandlers;

    void OnTokenReceived(std::function<void(const std::string& token)> handler) override {
        tokenHandlers.push_back(std::move(handler));
    }
    void OnMessageReceived(std::function<void(const PushMessage& message)> handler) override {
        messageHandlers.push_back(std::move(handler));
    }

    // As the service would deliver them, to every subscriber.
    void DeliverToken(const std::string& token) const {
        for (const auto& h : tokenHandlers) h(token);
    }
    void DeliverMessage(const PushMessage& message) const {
        for (const auto& h : messageHandlers) h(message);
    }
};

}  // namespace engine
