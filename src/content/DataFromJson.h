#pragma once
#include <vector>

#include "content/WordContainer.h"

// The content of one level file, items in file order.
struct DataFromJson {
    std::vector<WordContainer> wordList;
};
TESS_JSON_RECORD(DataFromJson, wordList)
