#pragma once
#include <string>
#include <vector>

#include "content/InnerCategoryWordList.h"
#include "platform/core/Component.h"

// The level's words: gathered from the content, repeats removed, shortest first. This is where
// the content's UTF-8 words become the board's UTF-16 words (one code unit a cell).
class CurrentWordsContainer : public engine::Component {
public:
    std::vector<std::u16string> currentWordList;

    void GetCurrentCategoryWords(int targetUserLevel);

    // The gathering rule on its own, for the content checker.
    static std::vector<std::u16string> GatherWords(const std::vector<InnerCategoryWordList>& sets);
};
