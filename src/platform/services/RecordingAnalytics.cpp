/*
 * Each logged event is appended to a list that grows without limit, and lookups by name return
 * copies, which stay valid while more events are logged.
 */
#include "platform/services/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    events.push_back({name, params});
}

std::vector<RecordingAnalytics::Event> RecordingAnalytics::Named(const std::string& name) const {
    std::vector<Event> out;
    for (const auto& e : events)
        if (e.name == name) out.push_back(e);
    return out;
}

}  // namespace engine
