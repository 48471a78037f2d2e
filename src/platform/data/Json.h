#pragma once
// JSON records. A stored record is written with its keys in field order and no whitespace, and a
// member missing from the input keeps the record's default. Declare a record in one line after
// the struct, in the struct's namespace:
//
//     struct LevelData { int levelIndex = 0; std::vector<ContainerInfo> containers; };
//     TESS_JSON_RECORD(LevelData, levelIndex, containers)
//
// Fields are any type nlohmann can read and write (numbers, bool, std::string, vectors, maps,
// other records).
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {

using Json = nlohmann::ordered_json;

namespace detail {

// Reading a record from anything but an object is a type error, not a record of defaults.
inline void RequireObject(const Json& j)
{
    (void)j.get_ref<const Json::object_t&>();
}

}  // namespace detail
}  // namespace engine

#define TESS_JSON_TO_FIELD(field) tess_json_j[#field] = tess_json_v.field;
#define TESS_JSON_FROM_FIELD(field)                                                              \
    if (const auto tess_json_it = tess_json_j.find(#field); tess_json_it != tess_json_j.end()) { \
        tess_json_it->get_to(tess_json_v.field);                                                 \
    }

// Defines to_json/from_json for engine::Json (ordered). from_json only overwrites the members
// present in the input, so the caller's defaults stay for the rest.
#define TESS_JSON_RECORD(Type, ...)                                                              \
    [[maybe_unused]] inline void to_json(::engine::Json& tess_json_j, const Type& tess_json_v)   \
    {                                                                                            \
        tess_json_j = ::engine::Json::object();                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TESS_JSON_TO_FIELD, __VA_ARGS__))               \
    }                                                                                            \
    [[maybe_unused]] inline void from_json(const ::engine::Json& tess_json_j, Type& tess_json_v) \
    {                                                                                            \
        ::engine::detail::RequireObject(tess_json_j);                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TESS_JSON_FROM_FIELD, __VA_ARGS__))             \
    }

namespace engine {

// Compact JSON of a record: field order, no whitespace. Text that is not valid UTF-8 is written
// with U+FFFD instead of throwing.
template <class T>
std::string ToJson(const T& value)
{
    const Json j = value;
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads a record; members missing from the text keep T's defaults. On malformed text or a value
// of the wrong type it logs a warning (naming `what`) and returns false with `out` unchanged.
template <class T>
bool FromJson(std::string_view text, T& out, std::string_view what = "record")
{
    try {
        T parsed{};
        Json::parse(text.begin(), text.end()).get_to(parsed);
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        spdlog::warn("{} could not be read from JSON ({}); keeping the previous value", what, e.what());
        return false;
    }
}

}  // namespace engine
