/*
 * Keeps one word's found state and plays its effects across its cells. A find colours the cells
 * through SetColors, a saved word first reveals its letters through LoadSavedWords, and Pulse
 * replays only the punch. The cells are held as plain pointers and null entries are skipped
 * throughout.
 */
#include "board/WordContainerData.h"

#include "board/WordCellData.h"
#include "content/ComfortOptions.h"
#include "platform/data/Text.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace {
constexpr float kCellStagger = 0.05f;  // the cells light up one after another
constexpr float kFadeSeconds = 0.1f;
constexpr float kPunchSeconds = 0.3f;
constexpr engine::Vec3 kPunch{0.25f, 0.25f, 0};
constexpr engine::Vec3 kRestingCell{1, 1, 0};  // a grown cell, as the entry leaves it
}  // namespace

// Sets flags only: letters still hidden stay hidden, and no colour or tween starts here.
void WordContainerData::AllSolved() {
    isSolved = true;
    for (auto* cell : containerWordCellsList)
        if (cell) cell->isSolved = true;
}

std::vector<WordCellData*> WordContainerData::GetUnsolvedWordCells() const {
    std::vector<WordCellData*> out;
    for (auto* cell : containerWordCellsList)
        if (cell && !cell->isSolved) out.push_back(cell);
    return out;
}

// Falls as cells are solved: 5 cells with 2 solved give 3 / 5 = 0.6, and a finished word gives 0.
// An empty word also gives 0, which avoids dividing by zero.
float WordContainerData::GetSolvedPercent() const {
    if (containerWordCellsList.empty()) return 0;
    return static_cast<float>(GetUnsolvedWordCells().size()) /
           static_cast<float>(containerWordCellsList.size());
}

void WordContainerData::SetColors(engine::Color _color) {
    for (std::size_t i = 0; i < containerWordCellsList.size(); ++i) {
        WordCellData* cell = containerWordCellsList[i];
        if (!cell) continue;
        // The delay follows the list index, so the fifth cell starts 0.2 s after the first.
        const float delay = static_cast<float>(i) * kCellStagger;
        if (cell->image) {
            // The new colour goes in at zero alpha, so the fade brings it up from clear.
            cell->image->color = {_color.r, _color.g, _color.b, 0};
            engine::DOFade(*cell->image, 1, kFadeSeconds).SetDelay(delay);
        }
        engine::DOPunchScale(cell->GetTransform(), kPunch, kPunchSeconds, 1, 1).SetDelay(delay);
        // The mark follows the option as it stands now and appears at once, without the cell's
        // delay.
        cell->ShowFoundMark(ComfortOptions::ColorBlind());
    }
}

// Marks the cells solved but leaves the word's own isSolved to the caller.
void WordContainerData::LoadSavedWords(engine::Color _color) {
    for (auto* cell : containerWordCellsList)
        if (cell) cell->ShowWordCell();
    SetColors(_color);
}

void WordContainerData::Pulse() {
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    for (auto* cell : containerWordCellsList) {
        if (!cell) continue;
        // A punch starts from the scale it finds: one still going (a quick second try) would leave
        // the cell off its size, so it starts from rest.
        tweens.Kill(&cell->GetTransform());
        cell->GetTransform().localScale = kRestingCell;
        engine::DOPunchScale(cell->GetTransform(), kPunch, kPunchSeconds, 1, 1);
    }
}

// Blanks the word while its objects stay active: images are disabled and letters emptied, but the
// solved flags and the cell list remain.
void WordContainerData::SetInactive() {
    if (auto* own = Get<engine::Image>()) own->SetEnabled(false);
    for (auto* cell : containerWordCellsList) {
        if (!cell) continue;
        if (cell->image) cell->image->SetEnabled(false);
        if (cell->cellText) cell->cellText->SetText("");
    }
}

void WordContainerData::ResetWordContainerData() {
    containerText.clear();
    isSolved = isSave = isHint = hintUsage = false;
    // Only the pointers are dropped; the cells themselves are neither reset nor destroyed here.
    containerWordCellsList.clear();
    syllableList.clear();
    // Undoes the disabling in SetInactive, so a reused word shows its own image again.
    if (auto* own = Get<engine::Image>()) own->SetEnabled(true);
}

// Texts are held as UTF-16 and converted because JSON strings are UTF-8; the ordered type keeps
// the keys in the order written.
nlohmann::ordered_json WordContainerData::Describe() const {
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
    for (const auto& piece : syllableList) pieces.push_back(engine::Utf16ToUtf8(piece));
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto* cell : containerWordCellsList)
        if (cell) cells.push_back(cell->Describe());
    return {{"containerText", engine::Utf16ToUtf8(containerText)},
            {"isSolved", isSolved},
            {"isSave", isSave},
            {"isHint", isHint},
            {"hintUsage", hintUsage},
            {"syllableList", pieces},
            {"containerWordCellsList", cells}};
}
