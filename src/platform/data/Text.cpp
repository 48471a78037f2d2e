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

std::u16string Utf8ToUtf16(std::string_view utf8) {
    return ToU16(
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    FromUtf16(utf16).toUTF8String(out);
    return out;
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
