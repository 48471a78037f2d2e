#pragma once
#include <string>
#include <vector>

#include "content/DataFromJson.h"
#include "platform/core/Component.h"

// Holds the classic and the daily content of the language, loaded once when it first becomes
// active (classic first, then daily) and only read afterwards. One instance for the whole run: a
// later copy destroys its whole object.
class WordGameData : public engine::Component {
public:
    static inline WordGameData* instance = nullptr;

    DataFromJson loadedGameData;
    DataFromJson loadedDailyGameData;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Each returns whether the content was read; on failure the previous content stays.
    bool LoadFromJson(const std::string& langCode);
    bool LoadDailyGameFromJson(const std::string& langCode);

    // The item of a level: in daily play index mod the number of daily items, in classic play the
    // index itself. With no daily items, or a classic index past the content, the item is an
    // empty category (no name, no words) and a log line says so.
    std::string GetCategoryName(int index) const;
    const std::vector<InnerCategoryWordList>& GetCategory(int index) const;

    // A daily puzzle can be offered only when daily content was loaded.
    bool HasDailyContent() const { return !loadedDailyGameData.wordList.empty(); }

private:
    const WordContainer* ItemFor(int index) const;
    bool activated_ = false;
};
