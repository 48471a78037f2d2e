#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/DataFromJson.h"

// Reads the XML form of the level content (every language but the default one) and the info cards
// of every language.
class XmlParser {
public:
    XmlParser() = delete;

    // The classic or daily content of the current language ("LangCode"). Nothing when the file is
    // missing, is not XML, or an item lacks its category or one of set1..set4 (one log line each).
    static std::optional<DataFromJson> PuzzleList(bool isDailyPuzzle);
    static std::string PuzzlePath(bool isDailyPuzzle, const std::string& langCode);
    // The reading itself, for text already at hand; `what` names it in the log.
    static std::optional<DataFromJson> ParsePuzzles(std::string_view xml, std::string_view what);

    // The info cards of a language ("Info/<code>"): the texts of every <item> and the titles of
    // every <title>, anywhere in the file, in file order, as plain text (markup inside is dropped,
    // references decoded). Nothing when the file is missing or is not XML (one log line).
    static std::optional<std::vector<std::string>> GetPopupDatas(const std::string& selectedLanguage);
    static std::optional<std::vector<std::string>> GetPopupTitle(const std::string& selectedLanguage);
    static std::string InfoPath(const std::string& selectedLanguage);
    // The reading itself, for text already at hand: the plain text of every `element`.
    static std::optional<std::vector<std::string>> ParseInfoTexts(std::string_view xml,
                                                                  std::string_view element,
                                                                  std::string_view what);
};
