#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

// The info cards of the inner categories and the card to show. The cards are read in a later
// version; until then the lists stay empty and only `currentInfo` moves. One instance for the
// whole run: a later copy removes only its component.
class InfoManager : public engine::Component {
public:
    static inline InfoManager* instance = nullptr;

    std::vector<std::string> infoList;
    std::vector<std::string> titleList;
    int currentInfo = 0;
    int titleListCount = 0;
    int infoListCount = 0;

    void Awake() override;
    void OnDestroy() override;

    // The card text at `index`, or nothing when there is no such card.
    std::string InfoAt(int index) const;
};
