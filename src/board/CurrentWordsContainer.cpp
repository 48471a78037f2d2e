/*
 * Builds the level's word list from its content sets; the order by length matters because the grid
 * fills its rows in list order.
 */
#include "board/CurrentWordsContainer.h"

#include <algorithm>

#include "content/WordGameData.h"
#include "platform/data/Text.h"

std::vector<std::u16string> CurrentWordsContainer::GatherWords(
    const std::vector<InnerCategoryWordList>& sets) {
    std::vector<std::u16string> words;
    for (const auto& set : sets)
        for (const auto& word : set.innerCategoryList) {
            // Converted before the search, so that repeats are found across all sets; the first
            // occurrence keeps its place.
            std::u16string w = engine::Utf8ToUtf16(word);
            if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(std::move(w));
        }
    // Equal lengths keep their gathering order.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::u16string& a, const std::u16string& b) { return a.size() < b.size(); });
    return words;
}

void CurrentWordsContainer::GetCurrentCategoryWords(int targetUserLevel) {
    // Cleared first, so without content the list is empty rather than stale.
    currentWordList.clear();
    if (!WordGameData::instance) return;
    currentWordList = GatherWords(WordGameData::instance->GetCategory(targetUserLevel));
}
