/*
 * Switches one cell between hidden and shown, keeping isSolved in step with whether the letter's
 * object is active; the found mark is set separately.
 */
#include "board/WordCellData.h"

#include "platform/data/Text.h"
#include "platform/ui/Text.h"

void WordCellData::ShowWordCell() {
    isSolved = true;
    if (cellText) cellText->Owner().SetActive(true);
}

void WordCellData::ShowFoundMark(bool show) {
    if (foundMark) foundMark->SetActive(show);
}

// Leaves cellName and the image's colour as they are.
void WordCellData::ResetWordCellData() {
    isSolved = false;
    if (cellText) cellText->Owner().SetActive(false);
    ShowFoundMark(false);
}

nlohmann::ordered_json WordCellData::Describe() const {
    return {{"cellName", engine::Utf16ToUtf8(cellName)},
            {"isSolved", isSolved},
            {"foundMark", foundMark && foundMark->ActiveSelf()}};
}
