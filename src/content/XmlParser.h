#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "content/DataFromJson.h"

// Reads the XML form of the level content (every language but the default one).
class XmlParser {
public:
    XmlParser() = delete;

    // The classic or daily content of the current language ("LangCode"). Nothing when the file is
    // missing, is not XML, or an item lacks its category or one of set1..set4 (one log line each).
    static std::optional<DataFromJson> PuzzleList(bool isDailyPuzzle);
    static std::string PuzzlePath(bool isDailyPuzzle, const std::string& langCode);
    // The reading itself, for text already at hand; `what` names it in the log.
    static std::optional<DataFromJson> ParsePuzzles(std::string_view xml, std::string_view what);
};
