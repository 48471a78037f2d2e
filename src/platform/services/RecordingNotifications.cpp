/*
 * Each call is logged as text, even a Cancel that finds nothing, and the list beside it follows
 * what is still scheduled.
 */
#include "platform/services/RecordingNotifications.h"

#include <algorithm>

namespace engine {

void RecordingNotifications::Schedule(const LocalNotification& notification) {
    calls.push_back("Schedule " + std::to_string(notification.id));
    // Removing the old entry first makes a repeated id a replacement at the end: ids 1, 2, 1 leave
    // 2, 1.
    std::erase_if(pending, [&](const LocalNotification& n) { return n.id == notification.id; });
    pending.push_back(notification);
}

void RecordingNotifications::Cancel(int id) {
    calls.push_back("Cancel " + std::to_string(id));
    std::erase_if(pending, [id](const LocalNotification& n) { return n.id == id; });
}

void RecordingNotifications::CancelAll() {
    calls.push_back("CancelAll");
    pending.clear();
}

// Null for an unknown id. The pointer leads into `pending`, so the next Schedule or Cancel may
// invalidate it.
const LocalNotification* RecordingNotifications::Pending(int id) const {
    auto it = std::find_if(pending.begin(), pending.end(), [id](const auto& n) { return n.id == id; });
    return it == pending.end() ? nullptr : &*it;
}

}  // namespace engine
