#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

// The info cards of the inner categories and the card to show: card k belongs to the k-th inner
// category of the level system, counted over all titles. The cards are read once, at the first
// activation, in the language of that moment. One instance for the whole run: a later copy removes
// only its component (the object also carries the text share).
class InfoManager : public engine::Component {
public:
    static inline InfoManager* instance = nullptr;

    std::vector<std::string> infoList;
    std::vector<std::string> titleList;
    int currentInfo = 0;
    int titleListCount = 0;
    int infoListCount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Reads the texts and then the titles of "Info/<LangCode>". A list that cannot be read keeps
    // what it held.
    void xmlParser();
    // Pulls a card index past either list back to the last card both lists have.
    void CheckCount();
    // The title and the text of the card at `currentInfo` (after CheckCount). No card there (no
    // cards read, or an index below 0) gives an empty text and one log line instead of a crash.
    std::string GetTitle();
    std::string GetInfoDesc();

    // The card text at `index`, or nothing when there is no such card.
    std::string InfoAt(int index) const;

    nlohmann::ordered_json Describe() const override;

private:
    std::string CardAt(const std::vector<std::string>& list, const char* what);
    bool activated_ = false;
};
