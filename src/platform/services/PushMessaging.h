#pragma once
// The push-messaging service: it hands out a registration token and delivers messages, each through
// a handler the game subscribes; both may come at any time after subscribing.
#include <functional>
#include <string>

namespace engine {

struct PushMessage {
    std::string from;  // the sender
    std::string body;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual void OnTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void OnMessageReceived(std::function<void(const PushMessage& message)> handler) = 0;
};

}  // namespace engine
