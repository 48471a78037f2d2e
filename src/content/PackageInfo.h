#pragma once
#include <string>

// Where one classic level stands in the level system. A level past the system leaves every field
// at its reset value except levelCount.
struct PackageInfo {
    std::string titleName;
    std::string nextTitle;
    int levelCount = 0;
    int currentCategoryIndex = 0;
    int solvedInnerCategoryCount = 0;
    int infoIndexer = 0;
    int innerCategoryIndex = 0;
    int totalInnerCategoryCount = 0;
    bool isInnerCategoryFinished = false;
    int currentIndexAtInnerCategory = 0;
    int totalLevelCountInInnerCategory = 0;
    bool isCategoryFinished = false;

    bool operator==(const PackageInfo&) const = default;
};
