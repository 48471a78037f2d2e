#pragma once
// Shared by the harnesses: quiet logging (a log line per input would be most of the work) and the
// round-trip check of a record: what we write, we read back equal.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/data/Json.h"

namespace fuzz {

inline void Quiet() {
    spdlog::set_level(spdlog::level::off);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A finding: the harness stops with the reason, and libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz finding: %s\n%s\n", what, detail.substr(0, 2000).c_str());
    std::abort();
}

// Writes the record, reads it back and writes it again: both texts must be the same.
template <class T>
void RoundTrip(const T& record) {
    const std::string written = engine::ToJson(record);
    T back{};
    if (!engine::FromJson(written, back)) Fail("a written record does not read back", written);
    const std::string again = engine::ToJson(back);
    if (again != written) Fail("a record read back differs", written + "\n" + again);
}

}  // namespace fuzz
