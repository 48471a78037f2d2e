/*
 * Cuts the level's unsolved words into short letter pieces and prepares one pooled bubble per
 * piece. CreateCircleGameObjects runs the steps in a fixed order: the word count is handed to the
 * difficulty, SyllableBuilder fills and shuffles syllableList, and the bubbles are then made from
 * that list. The splitter works on members, so word and currentWordPieces_ must be set before it
 * runs. Pieces are also kept per word, in reading order, in the word's own container.
 */
#include "board/CreateCircleWordObjects.h"

#include <algorithm>

#include "board/CircleWordObjectOnClick.h"
#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GameObjectPool.h"
#include "board/ShuffleList.h"
#include "board/WordContainerData.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/core/Random.h"
#include "platform/data/Text.h"
#include "platform/ui/WorldText.h"

// Draws take [minRandom, maxRandom), so maxRandom is never drawn.
CreateCircleWordObjects::SplitParameters CreateCircleWordObjects::ParametersFor(std::size_t length,
                                                                                GameDifficultyMode mode) {
    // Modes 0 and 1 are easy and normal; any other value counts as hard.
    const int m = static_cast<int>(mode);
    auto pick = [m](SplitParameters easy, SplitParameters normal, SplitParameters hard) {
        return m == 0 ? easy : (m == 1 ? normal : hard);
    };
    constexpr SplitParameters whole{true};
    switch (length) {
        case 2:
            return pick(whole, {false, 1, 2, 4, 1}, {false, 1, 2, 4, 1});
        case 3:
            return pick(whole, {false, 1, 3, 4, 1}, {false, 1, 3, 4, 1});
        case 4:
            return pick({false, 2, 3, 4, 1}, {false, 2, 4, 4, 1}, {false, 1, 4, 4, 1});
        case 5:
            return pick({false, 2, 4, 4, 1}, {false, 1, 4, 4, 1}, {false, 1, 3, 4, 1});
        // Takes words of six letters and more, and also lengths 0 and 1.
        default:
            return pick({false, 2, 5, 1, 2}, {false, 1, 5, 2, 2}, {false, 1, 4, 3, 2});
    }
}

void CreateCircleWordObjects::Start() {
    // Without seedFromClock the generator keeps the state it already has, so a seed set beforehand
    // still decides the split.
    if (seedFromClock)
        engine::Random::InitState(static_cast<std::uint32_t>(GetRuntime().GetClock().TickCount()));
}

// A rangeDraw put in place of the engine's generator has to keep the same half-open range, min
// included and max left out.
int CreateCircleWordObjects::Draw(int min, int max) const {
    return rangeDraw ? rangeDraw(min, max) : engine::Random::Range(min, max);
}

void CreateCircleWordObjects::CreateCircleGameObjects() {
    SetWordsLenght();
    SyllableBuilder();
    InstantiateCircleGameObjects();
}

void CreateCircleWordObjects::SetWordsLenght() {
    wordsLength = createWordObjects ? static_cast<int>(createWordObjects->wordContainers.size()) : 0;
    if (GameDifficultyLevel::instance) GameDifficultyLevel::instance->wordCount = wordsLength;
    // The member is just a carrier here and ends at 0; the count lives on in GameDifficultyLevel.
    wordsLength = 0;
}

void CreateCircleWordObjects::AddPiece(std::u16string piece) {
    // The copy for the word's own list comes first, because the move below empties piece.
    if (currentWordPieces_) currentWordPieces_->push_back(piece);
    syllableList.push_back(std::move(piece));
}

void CreateCircleWordObjects::SyllableBuilder() {
    if (!currentWordContainer) return;
    const auto& words = currentWordContainer->currentWordList;
    // A piece has a letter at least: room for as many pieces as letters.
    std::size_t letters = 0;
    for (const auto& each : words) letters += each.size();
    syllableList.reserve(syllableList.size() + letters);
    for (std::size_t i = 0; i < words.size(); ++i) {
        word = words[i];
        // The grid made its words in this list's order, so the i-th is nearly always this one.
        WordContainerData* data = nullptr;
        if (createWordObjects) {
            const auto& made = createWordObjects->wordContainers;
            data =
                i < made.size() && made[i].first == word ? made[i].second : createWordObjects->FindWord(word);
        }
        // A word already found gets no bubbles, so a resumed level shows letters for the remaining
        // words alone.
        if (data && data->isSolved) continue;
        currentWordPieces_ = data ? &data->syllableList : nullptr;
        if (currentWordPieces_) currentWordPieces_->reserve(currentWordPieces_->size() + word.size());
        SplitParameters p = ParametersFor(word.size(), GameDifficultyLevel::difficultyMode);
        if (p.whole)
            AddPiece(word);
        else
            WordSplitter(p.minRandom, p.maxRandom, p.oneLetterMaxLimit, p.maxLetterMaxLimit);
        // Cleared so that a later AddPiece can't write into this word's container.
        currentWordPieces_ = nullptr;
    }
    // Mixes the shared list only; the per-word lists keep their order.
    ShuffleList::Shuffle(syllableList);
}

// Draws piece lengths until they add up to the word, then cuts it. The two holders are not reset
// here, so the one-letter and four-letter budgets carry over from word to word.
void CreateCircleWordObjects::WordSplitter(int minRandom, int maxRandom, int oneLetterMaxLimit,
                                           int maxLetterMaxLimit) {
    const int length = static_cast<int>(word.size());
    int min = minRandom;
    int max = maxRandom;
    currentWordLength = 0;
    randomDivideNumbersList.clear();
    randomDivideNumbersList.reserve(word.size() + 1);  // a piece per letter at most, one more when mended

    while (currentWordLength < length) {
        divideNumber = Draw(min, max);
        // No word opens with a four-letter piece, and the level's four-letter budget holds.
        if (max == maxSylab + 1 && divideNumber == maxSylab &&
            (currentWordLength == 0 || maxLetterHolder == maxLetterMaxLimit))
            divideNumber = Draw(min, divideNumber);

        // A draw that overshoots falls back to min, or to what is left if that is less. With 2
        // letters left and a draw of 3, min 1 gives 1 and min 2 gives 2.
        const int n = currentWordLength + divideNumber > length ? std::min(length - currentWordLength, min)
                                                                : divideNumber;
        randomDivideNumbersList.push_back(n);
        lastNumber = n;

        if (n == maxSylab) {
            ++maxLetterHolder;
            if (maxLetterHolder > maxLetterMaxLimit) --max;
            currentWordLength += maxSylab;
        } else if (n == 1) {
            ++oneLetterHolder;
            if (oneLetterHolder <= oneLetterMaxLimit) {
                currentWordLength += 1;
            } else {
                // Over the level's single-letter budget: the letter is refused.
                randomDivideNumbersList.pop_back();
                // The word's last letter can't be dropped, so it joins the piece before it:
                // lengths 2, 2 become 2, 3, and 1, 3 become 1, 2, 2. Splitting a 3 or a 4 keeps
                // the mended pieces at three letters or fewer.
                if (currentWordLength + 1 == length) {
                    if (randomDivideNumbersList.empty()) {
                        randomDivideNumbersList.push_back(1);  // a one-letter word has nothing to join
                    } else {
                        const int k = randomDivideNumbersList.back();
                        randomDivideNumbersList.pop_back();
                        if (k == 4) {
                            randomDivideNumbersList.insert(randomDivideNumbersList.end(), {3, 2});
                        } else if (k == 3) {
                            randomDivideNumbersList.insert(randomDivideNumbersList.end(), {2, 2});
                        } else {
                            randomDivideNumbersList.push_back(k + 1);
                        }
                    }
                    currentWordLength += 1;
                } else {
                    lastNumber = 0;
                    // The position hasn't moved, so the same spot is drawn again. With min at 2 a
                    // single letter can come up only as the word's last one, which keeps the loop
                    // from refusing forever.
                    if (min == 1) min = 2;
                }
                // The refused letter is taken off the count again, leaving the holder at its
                // limit.
                --oneLetterHolder;
            }
        } else {
            currentWordLength += n;
        }
    }

    // The lengths sum to the word's size, so the cuts use up every letter in order.
    std::size_t at = 0;
    for (int n : randomDivideNumbersList) {
        AddPiece(word.substr(at, static_cast<std::size_t>(n)));
        at += static_cast<std::size_t>(n);
    }
}

void CreateCircleWordObjects::InstantiateCircleGameObjects() {
    auto* pool = GameObjectPool::instance;
    if (!pool) return;
    GetTransform().ReserveChildren(GetTransform().ChildCount() + syllableList.size());
    circleObjectsList.reserve(circleObjectsList.size() + syllableList.size());
    for (const auto& piece : syllableList) {
        engine::SceneObject* object = &pool->GetCircleWordObject(false);  // the entry shows it
        object->GetTransform().SetParent(&GetTransform(), false);
        auto* bubble = object->Get<CircleWordObjectOnClick>();
        if (auto* letters = object->Child(0))
            if (auto* text = letters->Get<engine::WorldText>()) engine::Utf16ToUtf8(piece, text->text);
        // The full piece stays here even when the shown letters later shrink.
        if (bubble) bubble->text = piece;
        object->SetActive(false);
        if (bubble) {
            circleObjectsList.push_back(bubble);
            // Gives the bubble its drift target, this object's own position; until it is set,
            // FixedUpdate does nothing.
            bubble->middlePoint = &GetTransform();
        }
    }
}
