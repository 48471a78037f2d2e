#pragma once
// One analytics service (the game sends the same events to several). Parameters are ordered so the
// logged line reads in the order the game wrote them.
#include <string>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
};

}  // namespace engine
