#include "board/WordCellData.h"

#include "platform/ui/Text.h"

void WordCellData::ShowWordCell() {
    isSolved = true;
    if (cellText) cellText->Owner().SetActive(true);
}

void WordCellData::ResetWordCellData() {
    isSolved = false;
    if (cellText) cellText->Owner().SetActive(false);
}
