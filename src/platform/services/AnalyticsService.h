#pragma once
// The analytics services the game reports to. Each is its own kind of service with its own rules:
//   AppAnalytics  events with typed parameters (text or 64-bit integers) and the screen shown;
//   AppEvents     must be started and told when the app comes to the front; events with an optional
//                 value to sum and named parameters (text or 32-bit integers);
//   CustomEvents  custom events with integer attributes, and the end of a level.
// Parameters are kept in the order the game wrote them, so a logged line reads the same way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class AppAnalytics {
public:
    using Value = std::variant<std::string, std::int64_t>;
    using Params = std::vector<std::pair<std::string, Value>>;

    // The service's own names for the common events and parameters.
    static constexpr const char* kEventTutorialBegin = "tutorial_begin";
    static constexpr const char* kEventTutorialComplete = "tutorial_complete";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kEventUnlockAchievement = "unlock_achievement";
    static constexpr const char* kParamLevel = "level";
    static constexpr const char* kParamContentType = "content_type";
    static constexpr const char* kParamItemId = "item_id";
    static constexpr const char* kParamAchievementId = "achievement_id";

    virtual ~AppAnalytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
};

class AppEvents {
public:
    using Value = std::variant<std::string, std::int32_t>;
    using Params = std::vector<std::pair<std::string, Value>>;

    virtual ~AppEvents() = default;
    virtual bool IsInitialized() const = 0;
    // `done` runs on the main thread once the service is ready, at once or later.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const Params& params) = 0;
};

class CustomEvents {
public:
    using Attributes = std::vector<std::pair<std::string, std::int32_t>>;

    virtual ~CustomEvents() = default;
    virtual void LogCustomEvent(const std::string& name, const Attributes& attributes) = 0;
    virtual void LogLevelEnd(const std::string& levelName, std::optional<double> score,
                             std::optional<bool> success, const Attributes& attributes) = 0;
};

// The three together, as the game reaches them; a binding may forward each part to its own SDK.
class AnalyticsService : public AppAnalytics, public AppEvents, public CustomEvents {};

}  // namespace engine
