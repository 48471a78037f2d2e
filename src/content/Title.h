#pragma once
#include <string>
#include <vector>

#include "content/InnerTitle.h"

// One title (package) of the level system; titleName is a phrase name.
struct Title {
    std::string titleName;
    std::vector<InnerTitle> innerLevel;
};
TESS_JSON_RECORD(Title, titleName, innerLevel)
