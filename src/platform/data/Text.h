#pragma once
// Text at the edges: words and pieces are UTF-16 (one code unit is one letter cell), everything
// else is UTF-8. Case mapping follows a culture name such as "tr-TR" (i -> İ) or "en-US".
#include <string>
#include <string_view>

namespace engine {

// Invalid sequences (broken UTF-8, lone surrogates) become U+FFFD; these never throw.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// The same written over `out`, in the room it already has (a letter or a bubble's piece, every level).
void Utf16ToUtf8(std::u16string_view utf16, std::string& out);

// An empty or unknown culture name maps with the language-neutral rules (and logs a warning
// for an unknown one).
std::string ToUpper(std::string_view utf8, std::string_view cultureName);
std::u16string ToUpper(std::u16string_view utf16, std::string_view cultureName);
std::string ToLower(std::string_view utf8, std::string_view cultureName);
std::u16string ToLower(std::u16string_view utf16, std::string_view cultureName);

}  // namespace engine
