#pragma once
// Local notifications of the device. Scheduling an id that is pending replaces it; cancelling an id
// that is not pending does nothing.
#include <string>

#include "platform/core/Math.h"

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    double fireAfterSeconds = 0;  // from the moment it is scheduled
    std::string ticker;
    bool sound = true, vibrate = true, light = true;
    int smallIcon = 0;  // bell 0, clock 1, event 2, heart 3, message 4, star 5
    Color smallIconColor = Color::White();
    std::string largeIcon;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace engine
