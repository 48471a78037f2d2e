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
    int smallIcon = 0;  // one of the service's built-in icons, SmallIcon below
    Color smallIconColor = Color::White();
    std::string largeIcon;  // the name of a drawable of the app
};

// The built-in small icons.
enum class SmallIcon { Bell = 0, Clock = 1, Event = 2, Heart = 3, Message = 4, Star = 5 };

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace engine
