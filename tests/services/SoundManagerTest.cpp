/*
 * Runs the effect and music managers against a backend that records plays and loads, so the tests
 * can check clip names, volumes and counts without sound. Each test stores the two switches first
 * and then loads a scene, because the managers take their starting state from the preferences.
 * Effects are checked as one-shot plays, music through the volume of its looping source. The last
 * tests load further scenes to check that the first managers and their clips live on.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <set>

#include "content/Constants.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/SingleInstances.h"
#include "services/MusicManager.h"
#include "support/EngineHarness.h"

namespace {

using Kind = engine::NullAudioBackend::Kind;

class SoundAndMusic : public testing::Test, public test::EngineHarness {
public:
    SoundAndMusic() {
        // Without a backend of its own the engine uses the default one, which is the recorder.
        // That recorder is shared by all tests, so earlier entries are cleared.
        engine::Audio::SetBackend(nullptr);
        Recorder().Clear();
        // The two managers as every scene sets them up, on the recording backend.
        Runtime().RegisterScene("Menu", &BuildSoundAndMusic);
        Runtime().RegisterScene("Game", &BuildSoundAndMusic);  // brings second copies, as every scene does
    }
    ~SoundAndMusic() override { ShutDown(); }

    static engine::NullAudioBackend& Recorder() { return engine::Audio::DefaultBackend(); }
    void Start(int sound, int music) {
        Prefs().SetInt(Constants::soundVolume, sound);
        Prefs().SetInt(Constants::musicVolume, music);
        Load("Menu");
    }
    SoundManager& Sound() { return *SoundManager::instance; }
    MusicManager& Music() { return *MusicManager::instance; }
    float MusicVolume() { return Music().source->GetVolume(); }
    std::vector<engine::NullAudioBackend::Play> OneShots() {
        std::vector<engine::NullAudioBackend::Play> out;
        // The music track is recorded in the same list, so it is filtered out by kind to leave
        // only effects.
        for (const auto& p : Recorder().Played())
            if (p.kind == Kind::OneShot) out.push_back(p);
        return out;
    }
};

TEST_F(SoundAndMusic, EachEffectPlaysItsClipOnceOnTheSource) {
    Start(1, 1);
    struct Case {
        void (SoundManager::*play)();
        const char* clip;
    };
    for (Case c : {Case{&SoundManager::CategorySound, "Category"},
                   {&SoundManager::BubbleSound, "Bubble"},
                   {&SoundManager::TrueWordSound, "TrueWord"},
                   {&SoundManager::HintSound, "Hint"},
                   {&SoundManager::WizardSound, "Wizard"},
                   {&SoundManager::ButtonSound, "Button"},
                   {&SoundManager::WheelOfFortuneSound, "Button"},  // the same clip as the button
                   {&SoundManager::GetAwardSound, "Award"}}) {
        // Emptied in each round, so a size of exactly 1 belongs to the effect called next.
        Recorder().Clear();
        (Sound().*c.play)();
        ASSERT_EQ(OneShots().size(), 1u) << c.clip;
        EXPECT_EQ(OneShots()[0].clip, c.clip);
        EXPECT_FLOAT_EQ(OneShots()[0].volume, 1);
    }
}

TEST_F(SoundAndMusic, EffectsOverlapAndAreStillStartedWhenSwitchedOff) {
    Start(0, 1);
    EXPECT_FALSE(Sound().isVolumeOpen);
    Sound().BubbleSound();
    Sound().TrueWordSound();
    Sound().BubbleEffect();
    // Switching effects off does not skip the calls: all three are recorded, each at volume 0.
    ASSERT_EQ(OneShots().size(), 3u);
    for (const auto& p : OneShots()) EXPECT_FLOAT_EQ(p.volume, 0) << p.clip;
}

TEST_F(SoundAndMusic, TheEffectsSwitchFlipsTheVolumeAndIsKept) {
    Start(1, 1);
    Sound().ChangeSoundVolume();
    EXPECT_FALSE(Sound().isVolumeOpen);
    EXPECT_FLOAT_EQ(Sound().source->GetVolume(), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::soundVolume, -1), 0);
    Sound().ChangeSoundVolume();
    EXPECT_TRUE(Sound().isVolumeOpen);
    EXPECT_FLOAT_EQ(Sound().source->GetVolume(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::soundVolume, -1), 1);
}

TEST_F(SoundAndMusic, AnAbsentKeyStartsBothSwitchesOff) {
    // Loads directly instead of through Start, so neither volume key has been written.
    Load("Menu");
    EXPECT_FALSE(Sound().isVolumeOpen);
    EXPECT_FALSE(Music().isVolumeOpen);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
}

TEST_F(SoundAndMusic, BubbleEffectPicksEveryPopAtRandom) {
    Start(1, 1);
    // The fixed seed makes the 200 draws the same on each run, and with four clips that is ample
    // for each to turn up.
    engine::Random::InitState(42);
    std::set<std::string> heard;
    for (int i = 0; i < 200; ++i) Sound().BubbleEffect();
    for (const auto& p : OneShots()) heard.insert(p.clip);
    EXPECT_EQ(heard, (std::set<std::string>{"Pop1", "Pop2", "Pop3", "Pop4"}));

    // The pick has to follow the list's current size: with one entry left, only "Pop1" can be
    // chosen.
    Sound().audioListForBubbleEffect.resize(1);
    Recorder().Clear();
    Sound().BubbleEffect();
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_EQ(OneShots()[0].clip, "Pop1");
}

TEST_F(SoundAndMusic, MusicStartsLoopingAtFullVolumeWhenOn) {
    Start(1, 1);
    EXPECT_TRUE(Music().isVolumeOpen);
    EXPECT_EQ(Recorder().CurrentClip(Music().source->Id()), "Music");
    EXPECT_TRUE(Music().source->IsPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    const auto& plays = Recorder().Played();
    ASSERT_FALSE(plays.empty());
    EXPECT_TRUE(plays.back().loop);
}

TEST_F(SoundAndMusic, EnteringTheGameFadesToAQuarterAndTheMenuBackToFull) {
    Start(1, 1);
    Music().SetVolume(0.25f);
    // Half-way through the one-second fade the volume must lie strictly between its ends; the next
    // 0.55 seconds carry it past the finish.
    Advance(0.5);
    EXPECT_GT(MusicVolume(), 0.25f);
    EXPECT_LT(MusicVolume(), 1.0f);
    Advance(0.55);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    Music().SetVolume(1);
    Advance(1.05);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

TEST_F(SoundAndMusic, StoredMusicOffPlaysSilentlyAndTheFadesLeaveItSilent) {
    Start(1, 0);
    EXPECT_TRUE(Music().source->IsPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    // A fade asked for while music is off must not raise the volume, neither to 0.25 nor to 1,
    // although the track keeps playing.
    Music().SetVolume(0.25f);
    Advance(1.1);
    Music().SetVolume(1);
    Advance(1.1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
}

TEST_F(SoundAndMusic, SwitchingMusicOffAndOnInTheGameGoesToZeroThenStraightToFull) {
    Start(1, 1);
    Music().SetVolume(0.25f);
    Advance(0.3);  // mid-fade
    // The switch has to stop the running fade as well as set the volume, or the fade would lift it
    // again during the next second. Switching back on gives 1, not the 0.25 the fade was heading
    // for.
    Music().ChangeSoundVolume();
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::musicVolume, -1), 0);
    Advance(1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);  // the fade does not come back
    Music().ChangeSoundVolume();
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    Advance(1);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::musicVolume, -1), 1);
}

TEST_F(SoundAndMusic, OneOfEachSurvivesLoadsAndTheMusicIsNotRestarted) {
    Start(1, 1);
    SoundManager* sound = &Sound();
    MusicManager* music = &Music();
    // Counted before the second scene brings its copies, so any extra play started by a copy would
    // change the total.
    std::size_t starts = Recorder().Played().size();
    Load("Game");
    Frames(2);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_EQ(MusicManager::instance, music);
    EXPECT_EQ(Recorder().Played().size(), starts);  // the copy did not play its track
    // The second SoundManager left its object (with its source) behind; the second MusicManager
    // went with its object.
    int soundObjects = 0, musicObjects = 0, soundManagers = 0;
    auto count = [&](engine::Scene& s) {
        s.ForEach([&](engine::SceneObject& o) {
            if (o.Name() == "SoundManager" && !o.IsDestroyed()) ++soundObjects;
            if (o.Name() == "MusicManager" && !o.IsDestroyed()) ++musicObjects;
            if (o.Get<SoundManager>()) ++soundManagers;
        });
    };
    // Both scenes are searched, since the surviving managers and the leftovers of the second load
    // may sit in different ones. Two sound objects with one SoundManager between them show that
    // only the component of the copy was removed.
    count(*Runtime().ActiveScene());
    count(Runtime().PersistentScene());
    EXPECT_EQ(soundObjects, 2);
    EXPECT_EQ(soundManagers, 1);
    EXPECT_EQ(musicObjects, 1);
}

TEST_F(SoundAndMusic, EveryClipIsLoadedOncePerRun) {
    Start(1, 1);
    for (const char* scene : {"Game", "Menu", "Game"}) Load(scene);
    Frames(2);
    // A multiset keeps duplicates, so a clip loaded again by any of the four scene loads would
    // break the comparison with the twelve names.
    std::multiset<std::string> loaded(Recorder().Loaded().begin(), Recorder().Loaded().end());
    const std::multiset<std::string> once{"Category", "Bubble", "TrueWord", "Hint", "Wizard", "Button",
                                          "Award",    "Pop1",   "Pop2",     "Pop3", "Pop4",   "Music"};
    EXPECT_EQ(loaded, once);
    // The instance kept its own clips.
    ASSERT_EQ(Sound().audioList.size(), 7u);
    // Effects are held by position, and "Button" is the sixth of seven, so reordering the list
    // would change which clip this index gives.
    EXPECT_EQ(Sound().audioList[5]->name, "Button");
    EXPECT_EQ(Music().audioList.at(0)->name, "Music");
}

}  // namespace
