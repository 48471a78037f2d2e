#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

// One word set of a content item. Words are UTF-8 as the file holds them; the board turns them
// into UTF-16 (one code unit a cell) when it gathers a level's words.
struct InnerCategoryWordList {
    std::vector<std::string> innerCategoryList;

    InnerCategoryWordList() = default;
    // Keeps the ready list it is given (moved in, not copied).
    explicit InnerCategoryWordList(std::vector<std::string>&& words) : innerCategoryList(std::move(words)) {}
};
TESS_JSON_RECORD(InnerCategoryWordList, innerCategoryList)
