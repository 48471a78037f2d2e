// The browser's text: the conversions are our own, the case mapping is the browser's own
// internationalisation (String.prototype.toLocaleUpperCase), which knows the Turkish dotted and
// dotless i as ICU does on the desktop. Built instead of Text.cpp for the browser.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/data/Text.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Maps `length` UTF-16 units at `units` in place (the browser's case rules never change the length
// of these alphabets, but they may: the answer is a new buffer of `*outLength` units, malloc'd).
// Returns null and leaves a language-neutral answer when the culture is not a tag the browser knows;
// `*unknown` says so. The body is JavaScript, which the C++ formatter would break (=== into == =).
// clang-format off
EM_JS(char16_t*, tess_map_case, (const char16_t* units, int length, const char* culture, int upper,
                                 int* outLength, int* unknown), {
    const text = UTF16ToString(units, length * 2);
    const tag = UTF8ToString(culture);
    let mapped;
    HEAP32[unknown >> 2] = 0;
    try {
        mapped = tag === "" ? (upper ? text.toUpperCase() : text.toLowerCase())
                            : (upper ? text.toLocaleUpperCase(tag) : text.toLocaleLowerCase(tag));
    } catch (e) {
        HEAP32[unknown >> 2] = 1;
        mapped = upper ? text.toUpperCase() : text.toLowerCase();
    }
    const bytes = mapped.length * 2 + 2;
    const out = _malloc(bytes);
    stringToUTF16(mapped, out, bytes);
    HEAP32[outLength >> 2] = mapped.length;
    return out;
});
// clang-format on

std::u16string MapCase(std::u16string_view utf16, std::string_view cultureName, bool upper) {
    if (utf16.empty()) return {};
    const std::string culture(cultureName);
    int length = 0;
    int unknown = 0;
    char16_t* out = tess_map_case(utf16.data(), static_cast<int>(utf16.size()), culture.c_str(),
                                  upper ? 1 : 0, &length, &unknown);
    // Content maps every word with the same culture: one warning for it, not one per word.
    static std::string lastUnknown;
    if (unknown && culture != lastUnknown) {
        spdlog::warn("culture '{}' is not a known culture name; using language-neutral case rules",
                     cultureName);
        lastUnknown = culture;
    }
    std::u16string result(out, static_cast<std::size_t>(length));
    std::free(out);
    return result;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

// A broken sequence becomes one U+FFFD for its longest valid beginning (the rule ICU and the
// browsers follow), so "a\xC4z" is "a\uFFFDz".
std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            ++i;
            continue;
        }
        int need = 0;
        char32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            need = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            need = 2;
            cp = c & 0x0F;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            need = 3;
            cp = c & 0x07;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            if (j >= n) {
                ok = false;
                break;
            }
            const unsigned char b = s[j];
            const bool inRange = k == 0 ? (b >= lo && b <= hi) : IsContinuation(b);
            if (!inRange) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            out += kReplacement;
            i = j;  // the valid beginning is swallowed; the offending byte starts again
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i = j;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 2);
    const std::size_t n = utf16.size();
    for (std::size_t i = 0; i < n; ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;  // a lone surrogate
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

void Utf16ToUtf8(std::u16string_view utf16, std::string& out) {
    out = Utf16ToUtf8(utf16);
}

std::u16string ToUpper(std::u16string_view utf16, std::string_view cultureName) {
    return MapCase(utf16, cultureName, true);
}

std::string ToUpper(std::string_view utf8, std::string_view cultureName) {
    return Utf16ToUtf8(ToUpper(Utf8ToUtf16(utf8), cultureName));
}

std::u16string ToLower(std::u16string_view utf16, std::string_view cultureName) {
    return MapCase(utf16, cultureName, false);
}

std::string ToLower(std::string_view utf8, std::string_view cultureName) {
    return Utf16ToUtf8(ToLower(Utf8ToUtf16(utf8), cultureName));
}

}  // namespace engine
