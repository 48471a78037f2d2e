#include "platform/data/Text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/log/Log.h"

namespace engine {
namespace {

icu::UnicodeString FromUtf16(std::u16string_view text) {
    return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size()));
}

std::u16string ToU16(const icu::UnicodeString& text) {
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// Culture names use '-' ("tr-TR"); ICU reads them as language tags. Anything ICU does not know as
// a tag falls back to the root locale, whose case rules are the language-neutral ones.
icu::Locale ParseLocale(std::string_view cultureName) {
    if (cultureName.empty()) {
        return icu::Locale::getRoot();
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(cultureName.data(), static_cast<int32_t>(cultureName.size())), status);
    if (U_FAILURE(status) || locale.isBogus()) {
        spdlog::warn("culture '{}' is not a known culture name; using language-neutral case rules",
                     cultureName);
        return icu::Locale::getRoot();
    }
    return locale;
}

// Content upper-cases every word with the same culture: the tag is parsed once, not per word.
const icu::Locale& LocaleOf(std::string_view cultureName) {
    thread_local std::string lastName;
    thread_local icu::Locale last;
    thread_local bool parsed = false;
    if (!parsed || cultureName != lastName) {
        last = ParseLocale(cultureName);
        lastName.assign(cultureName);
        parsed = true;
    }
    return last;
}

}  // namespace

namespace {
// Well-formed UTF-8 (shortest forms, no surrogates, nothing past U+10FFFF) decoded by hand: every word
// of a level comes this way. False at the first byte that is not, for ICU to say what it becomes.
bool DecodeWellFormed(std::string_view utf8, std::u16string& out) {
    // Never more units than bytes: the text is written in place, then cut to its length.
    out.resize(utf8.size());
    char16_t* to = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    auto tail = [&](int at) { return p + at < end && (p[at] & 0xC0) == 0x80; };
    while (p < end) {
        const unsigned b = *p;
        char32_t c;
        if (b < 0x80) {
            c = b;
            p += 1;
        } else if (b >= 0xC2 && b < 0xE0 && tail(1)) {
            c = ((b & 0x1F) << 6) | (p[1] & 0x3F);
            p += 2;
        } else if (b >= 0xE0 && b < 0xF0 && tail(1) && tail(2)) {
            c = ((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c < 0xE000)) return false;
            p += 3;
        } else if (b >= 0xF0 && b < 0xF5 && tail(1) && tail(2) && tail(3)) {
            c = ((b & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            if (c < 0x10000 || c > 0x10FFFF) return false;
            p += 4;
        } else {
            return false;
        }
        if (c < 0x10000) {
            *to++ = static_cast<char16_t>(c);
        } else {
            c -= 0x10000;
            *to++ = static_cast<char16_t>(0xD800 + (c >> 10));
            *to++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return true;
}

// UTF-16 to UTF-8 into `to`, which has room for three bytes per unit (the most any unit takes: a
// pair takes four for its two). Returns the end. A lone surrogate becomes U+FFFD, as ICU makes it.
char* EncodeUtf8(std::u16string_view utf16, char* to) {
    auto put = [&to](char32_t c) {
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *to++ = static_cast<char>(0xC0 | (c >> 6));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *to++ = static_cast<char>(0xE0 | (c >> 12));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *to++ = static_cast<char>(0xF0 | (c >> 18));
            *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            put(0x10000 + ((u - 0xD800) << 10) + (static_cast<char32_t>(utf16[i + 1]) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            put(0xFFFD);
        } else {
            put(u);
        }
    }
    return to;
}
}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    if (DecodeWellFormed(utf8, out)) return out;
    return ToU16(
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

// Written out by hand: the board turns every letter of a level into text this way, and a round trip
// through ICU's own string costs several times the encoding. A letter or a word is encoded on the
// stack and copied once; a long text is written in place.
std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    Utf16ToUtf8(utf16, out);
    return out;
}

void Utf16ToUtf8(std::u16string_view utf16, std::string& out) {
    constexpr std::size_t kOnStack = 32;
    if (utf16.size() <= kOnStack) {
        char buffer[kOnStack * 3];
        const char* end = EncodeUtf8(utf16, buffer);
        out.clear();
        out.append(buffer, static_cast<std::size_t>(end - buffer));
        return;
    }
    out.resize(utf16.size() * 3);
    out.resize(static_cast<std::size_t>(EncodeUtf8(utf16, out.data()) - out.data()));
}

std::u16string ToUpper(std::u16string_view utf16, std::string_view cultureName) {
    auto text = FromUtf16(utf16);
    text.toUpper(LocaleOf(cultureName));
    return ToU16(text);
}

std::string ToUpper(std::string_view utf8, std::string_view cultureName) {
    return Utf16ToUtf8(ToUpper(Utf8ToUtf16(utf8), cultureName));
}

std::u16string ToLower(std::u16string_view utf16, std::string_view cultureName) {
    auto text = FromUtf16(utf16);
    text.toLower(LocaleOf(cultureName));
    return ToU16(text);
}

std::string ToLower(std::string_view utf8, std::string_view cultureName) {
    return Utf16ToUtf8(ToLower(Utf8ToUtf16(utf8), cultureName));
}

}  // namespace engine
