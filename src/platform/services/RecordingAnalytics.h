#pragma once
// The three analytics services on a machine without them: every call is kept in memory (tests, the
// driver's "events") and, with a log file, appended to it as one JSON line:
//
//   {"service":"AppEvents","kind":"event","name":"LevelCompleted",
//    "params":[{"name":"Value","type":"int32","value":42},{"name":"Index","type":"int32","value":42}]}
//
// The app-events part starts at once when asked and remembers it, as the real service does.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/Json.h"
#include "platform/services/AnalyticsService.h"

namespace engine {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, std::int32_t, std::int64_t> value;

    // "string", "int32" or "int64".
    const char* TypeName() const;
};

struct AnalyticsEvent {
    // The service names of the log.
    static constexpr const char* kAppAnalytics = "AppAnalytics";
    static constexpr const char* kAppEvents = "AppEvents";
    static constexpr const char* kCustomEvents = "CustomEvents";

    std::string service;
    // "event" (every service), "screen" (AppAnalytics), "levelEnd" (CustomEvents), "initialize" and
    // "activate" (AppEvents).
    std::string kind;
    std::string name;  // the event's name, the screen's name, the level's name
    std::vector<AnalyticsParam> params;
    std::optional<std::string> screenClass;
    std::optional<double> valueToSum;
    std::optional<double> score;
    std::optional<bool> success;

    const AnalyticsParam* Param(std::string_view paramName) const;
    // The value of a parameter of that type; empty when it is missing or of the other type.
    std::optional<std::int64_t> Int(std::string_view paramName) const;
    std::optional<std::string> Text(std::string_view paramName) const;
    Json ToJson() const;
};

class RecordingAnalytics final : public AnalyticsService {
public:
    // Memory only.
    RecordingAnalytics() = default;
    // Also appends to this file (created with its folder when missing). A file that cannot be
    // opened is reported once and the events stay in memory only.
    explicit RecordingAnalytics(const std::filesystem::path& logFile);

    std::vector<AnalyticsEvent> events;

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AppAnalytics::Params& params) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const AppEvents::Params& params) override;

    void LogCustomEvent(const std::string& name, const CustomEvents::Attributes& attributes) override;
    void LogLevelEnd(const std::string& levelName, std::optional<double> score, std::optional<bool> success,
                     const CustomEvents::Attributes& attributes) override;

    // The events of one service and kind ("event" unless said), with that name, in order.
    std::vector<AnalyticsEvent> Sent(std::string_view service, std::string_view name,
                                     std::string_view kind = "event") const;
    int Count(std::string_view service, std::string_view name, std::string_view kind = "event") const;
    // The latest of them; null when there is none.
    const AnalyticsEvent* Last(std::string_view service, std::string_view name,
                               std::string_view kind = "event") const;
    const std::filesystem::path& LogFile() const { return logFile_; }

private:
    void Record(AnalyticsEvent event);

    std::filesystem::path logFile_;
    std::ofstream log_;
    bool initialized_ = false;
};

}  // namespace engine
