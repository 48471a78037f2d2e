/*
 * Turns each analytics call into one AnalyticsEvent and passes it to Record, which writes a JSON
 * line when a log is open and then keeps the event in `events`. The logging methods differ only in
 * the service, kind and optional fields they fill in; the Convert helpers bring the parameter
 * containers into one list form. Sent, Count and Last read back from `events`, so they work the
 * same with or without a log file.
 */
#include "platform/services/RecordingAnalytics.h"

#include <algorithm>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

// The cases follow the order of the alternatives in the `value` variant; reordering or adding a
// type there must be matched here, since the default takes every index from 2 up.
const char* AnalyticsParam::TypeName() const {
    switch (value.index()) {
        case 0:
            return "string";
        case 1:
            return "int32";
        default:
            return "int64";
    }
}

// Linear search; with duplicate names the first one wins. The pointer leads into `params`, so it
// is valid only while the event lives and its list is unchanged.
const AnalyticsParam* AnalyticsEvent::Param(std::string_view paramName) const {
    auto it = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.name == paramName; });
    return it == params.end() ? nullptr : &*it;
}

std::optional<std::int64_t> AnalyticsEvent::Int(std::string_view paramName) const {
    const AnalyticsParam* p = Param(paramName);
    if (!p) return std::nullopt;
    // Both integer widths are accepted and widened: an int32 42 and an int64 42 both read as 42,
    // and TypeName still tells them apart.
    if (const auto* v = std::get_if<std::int32_t>(&p->value)) return *v;
    if (const auto* v = std::get_if<std::int64_t>(&p->value)) return *v;
    return std::nullopt;
}

std::optional<std::string> AnalyticsEvent::Text(std::string_view paramName) const {
    const AnalyticsParam* p = Param(paramName);
    if (!p) return std::nullopt;
    if (const auto* v = std::get_if<std::string>(&p->value)) return *v;
    return std::nullopt;
}

Json AnalyticsEvent::ToJson() const {
    Json j{{"service", service}, {"kind", kind}, {"name", name}};
    // Optional fields appear only when they were set. The test is for presence, not for the value,
    // so a score of 0 or a success of false is still written.
    if (screenClass) j["screenClass"] = *screenClass;
    if (valueToSum) j["valueToSum"] = *valueToSum;
    if (score) j["score"] = *score;
    if (success) j["success"] = *success;
    Json list = Json::array();
    for (const auto& p : params) {
        Json entry{{"name", p.name}, {"type", p.TypeName()}};
        // The visit stores the value with its own JSON type: numbers stay numbers and text becomes
        // a string.
        std::visit([&entry](const auto& v) { entry["value"] = v; }, p.value);
        list.push_back(std::move(entry));
    }
    j["params"] = std::move(list);
    return j;
}

RecordingAnalytics::RecordingAnalytics(const std::filesystem::path& logFile) : logFile_(logFile) {
    std::error_code ec;
    // A bare file name has no parent folder to create. The error code keeps a failure here from
    // throwing; if the folder is really unusable, the open below fails and is reported.
    if (logFile.has_parent_path()) std::filesystem::create_directories(logFile.parent_path(), ec);
    // Appending keeps the lines of earlier runs, and binary mode keeps each line end a single
    // newline byte on every platform.
    log_.open(logFile, std::ios::out | std::ios::app | std::ios::binary);
    if (!log_)
        spdlog::warn("analytics log {} cannot be opened for writing; events are kept in memory only",
                     logFile.string());
}

void RecordingAnalytics::Record(AnalyticsEvent event) {
    // Without a log file the stream was never opened, and after a failed write it tests false;
    // either way the event is still kept in memory.
    if (log_.is_open() && log_) {
        // The replace handler substitutes invalid UTF-8 in names or values; the default handler
        // would throw from dump. An indent of -1 keeps the event on one line.
        log_ << event.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        // Flushed per event, so the line has left the stream's buffer before the call returns.
        log_.flush();
    }
    // Moved last, because the JSON above still reads the event.
    events.push_back(std::move(event));
}

namespace {

// Serves parameter maps whose values are variants: the visit unwraps the held type and the
// parameter's own variant takes it over. The order is the container's iteration order.
template <class Params>
std::vector<AnalyticsParam> Convert(const Params& params) {
    std::vector<AnalyticsParam> out;
    out.reserve(params.size());
    // The name is captured through a reference of its own: the browser build's compiler (clang 14)
    // cannot capture a structured binding.
    for (const auto& [name, value] : params)
        std::visit([&out, &key = name](const auto& v) { out.push_back({key, v}); }, value);
    return out;
}

// For Attributes this non-template overload is preferred to the template above, so the values are
// copied straight across without a visit.
std::vector<AnalyticsParam> Convert(const CustomEvents::Attributes& attributes) {
    std::vector<AnalyticsParam> out;
    out.reserve(attributes.size());
    for (const auto& [name, value] : attributes) out.push_back({name, value});
    return out;
}

}  // namespace

void RecordingAnalytics::LogEvent(const std::string& name) {
    Record({.service = AnalyticsEvent::kAppAnalytics, .kind = "event", .name = name});
}

void RecordingAnalytics::LogEvent(const std::string& name, const AppAnalytics::Params& params) {
    Record(
        {.service = AnalyticsEvent::kAppAnalytics, .kind = "event", .name = name, .params = Convert(params)});
}

void RecordingAnalytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    Record({.service = AnalyticsEvent::kAppAnalytics,
            .kind = "screen",
            .name = screenName,
            .screenClass = screenClass});
}

void RecordingAnalytics::Initialize(std::function<void()> done) {
    Record({.service = AnalyticsEvent::kAppEvents, .kind = "initialize"});
    // Set before `done` runs, so a callback that asks IsInitialized() gets true. The callback runs
    // inside this call, and a repeated call records and runs it again.
    initialized_ = true;
    if (done) done();
}

void RecordingAnalytics::ActivateApp() {
    Record({.service = AnalyticsEvent::kAppEvents, .kind = "activate"});
}

void RecordingAnalytics::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                     const AppEvents::Params& params) {
    // Designated initializers must follow the declaration order of AnalyticsEvent, which is why
    // `params` stands before `valueToSum`.
    Record({.service = AnalyticsEvent::kAppEvents,
            .kind = "event",
            .name = name,
            .params = Convert(params),
            .valueToSum = valueToSum});
}

void RecordingAnalytics::LogCustomEvent(const std::string& name, const CustomEvents::Attributes& attributes) {
    Record({.service = AnalyticsEvent::kCustomEvents,
            .kind = "event",
            .name = name,
            .params = Convert(attributes)});
}

void RecordingAnalytics::LogLevelEnd(const std::string& levelName, std::optional<double> score,
                                     std::optional<bool> success,
                                     const CustomEvents::Attributes& attributes) {
    Record({.service = AnalyticsEvent::kCustomEvents,
            .kind = "levelEnd",
            .name = levelName,
            .params = Convert(attributes),
            .score = score,
            .success = success});
}

// Returns copies, so the result stays valid while more events are recorded. All three texts must
// match exactly.
std::vector<AnalyticsEvent> RecordingAnalytics::Sent(std::string_view service, std::string_view name,
                                                     std::string_view kind) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : events)
        if (e.service == service && e.kind == kind && e.name == name) out.push_back(e);
    return out;
}

int RecordingAnalytics::Count(std::string_view service, std::string_view name, std::string_view kind) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) {
        return e.service == service && e.kind == kind && e.name == name;
    }));
}

// Searches from the newest event back. The pointer leads into `events`, and recording another
// event may reallocate the vector and leave it dangling.
const AnalyticsEvent* RecordingAnalytics::Last(std::string_view service, std::string_view name,
                                               std::string_view kind) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->service == service && it->kind == kind && it->name == name) return &*it;
    return nullptr;
}

}  // namespace engine
