#pragma once
// Translated phrases of the current language, read from "<root>/<lang>.json": one flat object
// of phrase name -> text.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Localization {
public:
    // The folder of the tables; defaults to the game's assets/Localization.
    static void SetRoot(const std::filesystem::path& root);

    // Loads the table of lang ("TR", "EN"). A name that is not letters, digits, '-' and '_', a
    // missing file or a malformed table logs a warning and keeps the current language and table.
    // Returns whether the language changed.
    static bool SetLanguage(std::string_view lang);
    static const std::string& Language();

    // The text of a phrase; a phrase without a translation gives its own name, so a missing entry
    // shows up on screen instead of a blank.
    static std::string Get(std::string_view phrase);
    // Whether the current table translates the phrase (a text may well be its own name: "Level").
    static bool Has(std::string_view phrase);
};

}  // namespace engine
