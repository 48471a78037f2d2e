#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "content/DataFromJson.h"

// Reads the JSON form of the level content straight into its records, event by event, without
// building a document first: the classic file is the largest thing the game reads at start, and
// a document of it costs more than the reading itself. It reads what the record reader would:
// members missing keep their defaults, other members are skipped, a later duplicate member wins;
// a value of the wrong type, a number that does not fit, nesting deeper than the records allow or
// malformed text fails the whole reading with a reason.
class WordListReader {
public:
    WordListReader() = delete;

    static std::optional<DataFromJson> Read(std::string_view json, std::string& error);
};
