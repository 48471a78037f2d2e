#pragma once
#include <string>

#include "platform/data/Json.h"

// One inner category of a title: a run of consecutive classic levels.
struct InnerTitle {
    std::string innerTitleName;
    int innerLevelCount = 0;
};
TESS_JSON_RECORD(InnerTitle, innerTitleName, innerLevelCount)
