#pragma once
// What the desktop's and the browser's remote configuration share: the size an answer may have and
// the reading of it, a JSON object of key -> value.
#include <cstddef>
#include <map>
#include <string>

namespace engine {

// A configuration is small; a bigger answer is refused whole.
inline constexpr std::size_t kRemoteConfigMaxBytes = 64 * 1024;

// The values of an answer: a JSON object, not nested too deep; strings as they are, other values as
// their JSON text. False, `values` untouched, for anything else.
bool ParseRemoteValues(const std::string& body, std::map<std::string, std::string>& values);

}  // namespace engine
