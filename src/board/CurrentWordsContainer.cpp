#include "board/CurrentWordsContainer.h"

#include <algorithm>

#include "content/WordGameData.h"
#include "platform/data/Text.h"

std::vector<std::u16string> CurrentWordsContainer::GatherWords(
    const std::vector<InnerCategoryWordList>& sets) {
    std::vector<std::u16string> words;
    std::size_t count = 0;
    for (const auto& set : sets) count += set.innerCategoryList.size();
    words.reserve(count);
    for (const auto& set : sets)
        for (const auto& word : set.innerCategoryList) {
            std::u16string w = engine::Utf8ToUtf16(word);
            if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(std::move(w));
        }
    // Shortest first; equal lengths keep their gathering order. A level has a few dozen words at most,
    // so each is simply moved in behind the last one not longer than it.
    for (auto next = words.begin(); next != words.end(); ++next) {
        auto at =
            std::upper_bound(words.begin(), next, next->size(),
                             [](std::size_t length, const std::u16string& w) { return length < w.size(); });
        std::rotate(at, next, next + 1);
    }
    return words;
}

void CurrentWordsContainer::GetCurrentCategoryWords(int targetUserLevel) {
    // Cleared first, so without content the list is empty rather than stale.
    currentWordList.clear();
    if (!WordGameData::instance) return;
    currentWordList = GatherWords(WordGameData::instance->GetCategory(targetUserLevel));
}
