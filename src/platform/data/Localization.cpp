/*
 * Holds one current language with its phrase table and answers phrase lookups from it. SetLanguage
 * checks the name, reads the JSON file through Resources::LoadTextFile, fills a separate table and
 * replaces the shared state only after every step has succeeded. Get, Has and Language read that
 * same state, so until a first SetLanguage succeeds the table is empty and Get returns the name it
 * was given.
 */
#include "platform/data/Localization.h"

#include <map>

#include "platform/data/Json.h"
#include "platform/data/Resources.h"
#include "platform/log/Log.h"

#ifndef TESS_ASSETS_DIR
#define TESS_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

using PhraseTable = std::map<std::string, std::string, std::less<>>;

struct State {
    std::filesystem::path root = std::filesystem::path(TESS_ASSETS_DIR) / "Localization";
    std::string language;
    PhraseTable phrases;
};

// Built on the first call, so the order in which other statics are initialised does not matter.
State& Current() {
    static State state;
    return state;
}

bool IsSafeLanguageName(std::string_view lang) {
    if (lang.empty()) {
        return false;
    }
    for (const char c : lang) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Localization::SetRoot(const std::filesystem::path& root) {
    // Takes effect at the next SetLanguage; phrases already loaded stay in use.
    Current().root = root;
}

bool Localization::SetLanguage(std::string_view lang) {
    State& state = Current();
    if (!IsSafeLanguageName(lang)) {
        spdlog::warn("language name '{}' is not allowed (letters, digits, '-', '_'); keeping '{}'", lang,
                     state.language);
        return false;
    }
    // The checked name has no dot or separator, so the file sits directly in the root: "TR" gives
    // "TR.json".
    const auto file = state.root / (std::string(lang) + ".json");
    const auto text = Resources::LoadTextFile(file);
    if (!text) {
        spdlog::warn("no phrase table for language '{}'; keeping '{}'", lang, state.language);
        return false;
    }

    // Filled aside, so an exception halfway through leaves the current table whole.
    PhraseTable phrases;
    try {
        const Json table = Json::parse(*text);
        if (!table.is_object()) {
            spdlog::warn("phrase table '{}' is not a JSON object; keeping '{}'", file.string(),
                         state.language);
            return false;
        }
        for (const auto& [phrase, value] : table.items()) {
            if (value.is_string()) {
                phrases.emplace(phrase, value.get<std::string>());
            } else {
                spdlog::warn("phrase '{}' in '{}' is not text; it is left out", phrase, file.string());
            }
        }
    } catch (const Json::exception& e) {
        spdlog::warn("phrase table '{}' could not be read ({}); keeping '{}'", file.string(), e.what(),
                     state.language);
        return false;
    }
    // The temporary copy comes first, so lang may even be a view of Language().
    state.language = std::string(lang);
    state.phrases = std::move(phrases);
    return true;
}

const std::string& Localization::Language() {
    return Current().language;
}

std::string Localization::Get(std::string_view phrase) {
    const auto& phrases = Current().phrases;
    // The std::less<> comparator lets find take the view without building a std::string.
    const auto it = phrases.find(phrase);
    return it != phrases.end() ? it->second : std::string(phrase);
}

bool Localization::Has(std::string_view phrase) {
    return Current().phrases.contains(phrase);
}

}  // namespace engine
