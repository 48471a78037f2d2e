#pragma once
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace engine {

// Keeps every event in memory, for tests and the driver.
class RecordingAnalytics final : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };
    std::vector<Event> events;

    void LogEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    // Events with this name, in the order they were logged.
    std::vector<Event> Named(const std::string& name) const;
};

}  // namespace engine
