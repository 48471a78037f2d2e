#pragma once
#include <string>
#include <string_view>

#include "content/LevelSystemInfo.h"
#include "content/PackageInfo.h"
#include "platform/core/Component.h"

// The level system of the language and the player's place in it, plus the run's flags: a replay
// of a finished level (the temporary level), whether that replay may be saved, and whether every
// classic level is done. One instance for the whole run: a later copy removes only itself.
class LevelManager : public engine::Component {
public:
    static inline LevelManager* instance = nullptr;

    LevelSystemInfo levelSystemInfo;
    bool isTemporary = false;
    bool isSaveable = false;
    bool isGameOver = false;
    int currentUserLevel = 0;
    int temporaryLevel = 0;
    PackageInfo packageInfo;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void GetCategoryInfo();
    void GetTotalLevelCount();
    void StartTemporaryLevel(int startLevel);
    void ResetTemporaryLevel();

    // Reads "LevelInfos/<LangCode>". A missing or unreadable description logs a line and keeps
    // the one held (empty at start: no levels). Returns whether it was read.
    bool LoadLevelSystem();
    // The reading itself, for text at hand: a count below 0, or a total past StoredRanges::maxLevel,
    // is a damaged description (one log line, `out` unchanged), so no sum over it can overflow.
    static bool ReadLevelSystem(std::string_view text, LevelSystemInfo& out, const std::string& what);

private:
    bool activated_ = false;
    // The classic game asks for its level system on every GetCategoryInfo; the same bytes are
    // parsed once and the last good reading is handed out again.
    static inline std::string lastReadText_;
    static inline LevelSystemInfo lastRead_;
};
