#pragma once
#include <string>
#include <vector>

#include "platform/services/NotificationService.h"

namespace engine {

// Keeps the calls in order and the pending notifications by id, like the device would.
class RecordingNotifications final : public NotificationService {
public:
    std::vector<std::string> calls;          // "Schedule 1", "Cancel 0", "CancelAll"
    std::vector<LocalNotification> pending;  // in scheduling order; one per id

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    const LocalNotification* Pending(int id) const;
};

}  // namespace engine
