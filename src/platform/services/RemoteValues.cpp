#include "platform/services/RemoteValues.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/data/Json.h"

namespace engine {

bool ParseRemoteValues(const std::string& body, std::map<std::string, std::string>& values) {
    // Writing a value back as text recurses once per level: refuse a deep answer before parsing it.
    if (!JsonDepthWithin(body)) return false;
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    std::map<std::string, std::string> parsed;
    for (const auto& [key, value] : json.items())
        parsed[key] = value.is_string()
                          ? value.get<std::string>()
                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    values = std::move(parsed);
    return true;
}

}  // namespace engine
