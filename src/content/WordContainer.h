#pragma once
#include <string>
#include <vector>

#include "content/InnerCategoryWordList.h"

// One content item: one classic level or one daily puzzle.
struct WordContainer {
    int categoryIndex = 0;
    std::string categoryName;  // a "*" in it hides the name on the board
    std::vector<InnerCategoryWordList> categoryList;
};
TESS_JSON_RECORD(WordContainer, categoryIndex, categoryName, categoryList)
