/*
 * Creates the scene objects that carry the long-lived managers and hands some of them their clips,
 * data or callbacks. BuildSingleInstances settles the language first, then adds the managers,
 * calling BuildNotificationScheduler and BuildSoundAndMusic on the way and BuildAdOverlay at the
 * end. It does not call BuildBudget, so the budget has to be built separately. The static instance
 * pointers are the shared state: while building they decide whether a new copy is filled, and the
 * ad callbacks read them again when a reward arrives.
 */
#include "scenes/SingleInstances.h"

#include "content/Constants.h"
#include "content/GameDataController.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "content/WordGameData.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "rewards/AchievementsManager.h"
#include "rewards/WheelController.h"
#include "scenes/AchievementsPanelBuilder.h"
#include "scenes/AdOverlayBuilder.h"
#include "screens/NativeTextShare.h"
#include "services/AdController.h"
#include "services/EventManager.h"
#include "services/MusicManager.h"
#include "services/NotificationScheduler.h"
#include "services/SoundManager.h"

void BuildBudget(engine::Scene& scene) {
    scene.Create("BudgetManager").Add<BudgetManager>();
}

void BuildNotificationScheduler(engine::Scene& scene) {
    scene.Create("NotificationScheduler").Add<NotificationScheduler>();
}

void BuildSoundAndMusic(engine::Scene& scene) {
    // A copy that will remove itself gets no clips: decoding them (the music most of all) on every
    // scene load costs more than a frame, and the instance already holds its own.
    auto& sound = scene.Create("SoundManager");
    auto& effects = sound.Add<engine::AudioSource>();
    effects.playOnAwake = false;
    auto& sm = sound.Add<SoundManager>();
    sm.source = &effects;
    // The test comes after Add, so the first copy gets its clips only as long as adding the
    // component does not itself set instance. The music and the achievements list below depend on
    // the same order.
    if (!SoundManager::instance) {
        for (const char* name : {"Category", "Bubble", "TrueWord", "Hint", "Wizard", "Button", "Award"})
            sm.audioList.push_back(engine::Audio::LoadClip(name));
        for (const char* name : {"Pop1", "Pop2", "Pop3", "Pop4"})
            sm.audioListForBubbleEffect.push_back(engine::Audio::LoadClip(name));
    }

    auto& music = scene.Create("MusicManager");
    auto& track = music.Add<engine::AudioSource>();
    track.playOnAwake = false;
    track.loop = true;
    auto& mm = music.Add<MusicManager>();
    mm.source = &track;
    if (!MusicManager::instance) mm.audioList.push_back(engine::Audio::LoadClip("Music"));
}

void BuildSingleInstances(engine::Scene& scene) {
    // Fills in the language only when none is set, so one already in use survives later scene
    // loads. The stored code is read here, with TR as the default when there is none.
    if (engine::Localization::Language().empty())
        engine::Localization::SetLanguage(engine::PlayerPrefs::GetString(Constants::langCode, "TR"));
    scene.Create("WordGameData").Add<WordGameData>();
    scene.Create("LevelManager").Add<LevelManager>();
    scene.Create("GameDataController").Add<GameDataController>();
    scene.Create("GameDifficultyLevel").Add<GameDifficultyLevel>();
    auto& achievements = scene.Create("AchievementsManager").Add<AchievementsManager>();
    if (!AchievementsManager::instance) achievements.achievementsList = AuthoredAchievements();
    auto& info = scene.Create("InfoManager");
    info.Add<InfoManager>();
    info.Add<NativeTextShare>();  // the info card's share goes through the manager's object
    scene.Create("EventManager").Add<EventManager>();
    BuildNotificationScheduler(scene);
    auto& ads = scene.Create("AdController").Add<AdController>();
    // A watched video pays through the single instances, whichever scene is up when it ends.
    ads.earn = [](int gems) {
        // Looked up when the reward arrives rather than captured now, because the copy built here
        // may be gone by then.
        if (BudgetManager::instance) BudgetManager::instance->Earn(gems);
    };
    ads.watchingRewardedVideo = [](int count) {
        if (AchievementsManager::instance) AchievementsManager::instance->WatchingRewardedVideo(count);
    };
    // The wheel belongs to a scene, so it is searched for on each call. False reports that the
    // active scene has no wheel and nothing was granted; true means VideoComplete has been called.
    ads.extraSpin = [&ads] {
        auto* wheel = ads.GetRuntime().FindInActiveScene<WheelController>(true);
        if (!wheel) return false;
        wheel->VideoComplete();
        return true;
    };
    BuildSoundAndMusic(scene);
    BuildAdOverlay(scene);
}
