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
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace detail {

// Reading a record from anything but an object is a type error, not a record of defaults.
inline void RequireObject(const Json& j) {
    (void)j.get_ref<const Json::object_t&>();
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

// nlohmann casts a number to the field's type unchecked: 1e20 into an int is undefined behaviour and
// 4294967297 reads as 1. A number that does not fit its field is a damaged value instead.
template <class T>
void ReadNumber(const Json& j, T& out) {
    if (!j.is_number()) {
        j.get_to(out);  // its own type error
        return;
    }
    bool fits = false;
    if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            fits = j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if constexpr (Limits::is_signed) {
                fits = v >= static_cast<std::int64_t>(Limits::lowest()) &&
                       v <= static_cast<std::int64_t>(Limits::max());
            } else {
                fits = v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max());
            }
        } else {
            // A whole or fractional float within the field's range; the fraction is cut as before.
            const double v = j.get<double>();
            fits = std::isfinite(v) && v > static_cast<double>(Limits::lowest()) - 1.0 &&
                   v < static_cast<double>(Limits::max()) + 1.0;
        }
    } else {
        const double v = j.get<double>();
        fits = std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max());
    }
    if (!fits) {
        throw std::out_of_range("the number " + j.dump() + " does not fit its field");
    }
    j.get_to(out);
}

// Reads one member of a record. Numbers are range-checked, also inside lists; records read through
// their own from_json, which comes back here for their members.
template <class T>
void ReadField(const Json& j, T& out) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        ReadNumber(j, out);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            j.get_to(out);  // its own type error
            return;
        }
        T items;
        items.reserve(j.size());
        for (const Json& element : j) {
            typename T::value_type item{};
            ReadField(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsTextMap<T>::value) {
        if (!j.is_object()) {
            j.get_to(out);  // its own type error
            return;
        }
        T items;
        for (const auto& [key, element] : j.items()) {
            typename T::mapped_type item{};
            ReadField(element, item);
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
    } else {
        j.get_to(out);
    }
}

}  // namespace detail

// Records are a few levels deep; anything far deeper is damage or an attack, and would only cost
// stack in the recursive readers and writers. Counted over the text before it is parsed.
inline constexpr int kMaxJsonDepth = 64;

// True when the brackets of the text (outside strings) nest no deeper than maxDepth.
inline bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace engine

#define TESS_JSON_TO_FIELD(field) tess_json_j[#field] = tess_json_v.field;
#define TESS_JSON_FROM_FIELD(field)                                                              \
    if (const auto tess_json_it = tess_json_j.find(#field); tess_json_it != tess_json_j.end()) { \
        ::engine::detail::ReadField(*tess_json_it, tess_json_v.field);                           \
    }

// Defines to_json/from_json for engine::Json (ordered). from_json only overwrites the members
// present in the input, so the caller's defaults stay for the rest.
#define TESS_JSON_RECORD(Type, ...)                                                                \
    [[maybe_unused]] inline void to_json(::engine::Json& tess_json_j, const Type& tess_json_v) {   \
        tess_json_j = ::engine::Json::object();                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TESS_JSON_TO_FIELD, __VA_ARGS__))                 \
    }                                                                                              \
    [[maybe_unused]] inline void from_json(const ::engine::Json& tess_json_j, Type& tess_json_v) { \
        ::engine::detail::RequireObject(tess_json_j);                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TESS_JSON_FROM_FIELD, __VA_ARGS__))               \
    }

namespace engine {

// Compact JSON of a record: field order, no whitespace. Text that is not valid UTF-8 is written
// with U+FFFD instead of throwing.
template <class T>
std::string ToJson(const T& value) {
    const Json j = value;
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads a record; members missing from the text keep T's defaults. On malformed text or a value
// of the wrong type, a number that does not fit its field or nesting deeper than kMaxJsonDepth it
// logs a warning (naming `what`) and returns false with `out` unchanged.
template <class T>
bool FromJson(std::string_view text, T& out, std::string_view what = "record") {
    if (!JsonDepthWithin(text)) {
        spdlog::warn("{} could not be read from JSON (nested deeper than {}); keeping the previous value",
                     what, kMaxJsonDepth);
        return false;
    }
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
