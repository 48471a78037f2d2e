/*
 * Checks how an AudioSource turns its clip, loop, volume and mute settings into calls on the audio
 * backend. A recording backend stands in for real output: each started sound is added to a list
 * that the tests read back, and it also answers what a source is playing and how loud. A manual
 * clock drives the runtime, so clips end when the loop is advanced, not when real time passes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"

using namespace engine;

namespace {

// A length of 0 is enough where a test does not wait for the clip to end.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds = 0) {
    return std::make_shared<AudioClip>(AudioClip{name, seconds, nullptr});
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::SetBackend(&backend); }
    // The backend is a member of the fixture, so the global pointer to it is cleared before the
    // members are destroyed.
    void TearDown() override { Audio::SetBackend(nullptr); }

    AudioSource& Source(bool active = true) {
        auto& o = rt.CreateObject("Sound");
        // The active state is set before the component is added. An inactive source can then be
        // given its clip before it wakes; an active one wakes without a clip and records nothing.
        o.SetActive(active);
        auto& s = o.Add<AudioSource>();
        return s;
    }

    NullAudioBackend backend;
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
};

using Kind = NullAudioBackend::Kind;

}  // namespace

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheSourcesClipAlone) {
    auto& source = Source();
    source.clip = Clip("Music");
    source.loop = true;
    source.Play();
    source.PlayOneShot(Clip("Bubble"));
    // One frame moves the clock on, so the second "Bubble" gets a later time than the first.
    loop.AdvanceFrames(1);
    source.PlayOneShot(Clip("Bubble"), 0.5f);
    source.PlayOneShot(Clip("TrueWord"));

    const auto& played = backend.Played();
    // Entry 0 is the looping music and entries 1 to 3 are the one-shots, in call order.
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[1].clip, "Bubble");
    EXPECT_EQ(played[1].kind, Kind::OneShot);
    EXPECT_EQ(played[2].clip, "Bubble");
    EXPECT_FLOAT_EQ(played[2].volume, 0.5f);
    EXPECT_GT(played[2].time, played[1].time);
    EXPECT_EQ(played[3].clip, "TrueWord");
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(backend.CurrentClip(source.Id()), "Music");
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
    auto& source = Source();
    source.clip = Clip("Music", 2.0f);
    source.loop = true;
    source.Play();
    ASSERT_EQ(backend.Played().size(), 1u);
    EXPECT_EQ(backend.Played()[0].kind, Kind::Source);
    EXPECT_TRUE(backend.Played()[0].loop);
    // Five seconds is two and a half times the clip's length, so only looping can keep it playing.
    loop.AdvanceSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLength) {
    auto& source = Source();
    source.clip = Clip("Wizard", 1.0f);
    source.Play();
    loop.AdvanceSeconds(0.5);
    EXPECT_TRUE(source.IsPlaying());
    // 0.5 plus 0.6 seconds is just past the one-second length.
    loop.AdvanceSeconds(0.6);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachEverySound) {
    auto& source = Source();
    source.clip = Clip("Music");
    source.SetVolume(0.25f);
    source.Play();
    EXPECT_FLOAT_EQ(backend.Played().back().volume, 0.25f);

    source.SetMute(true);  // silent but still started
    // Muting changes the volume the backend hears but not the source's own setting, which is why
    // unmuting below brings back 0.25.
    EXPECT_FLOAT_EQ(backend.Volume(source.Id()), 0);
    source.PlayOneShot(Clip("Bubble"));
    EXPECT_EQ(backend.Played().back().clip, "Bubble");
    EXPECT_FLOAT_EQ(backend.Played().back().volume, 0);
    EXPECT_TRUE(source.IsPlaying());

    source.SetMute(false);
    EXPECT_FLOAT_EQ(backend.Volume(source.Id()), 0.25f);
    // Volumes above 1 are clamped to 1.
    source.SetVolume(3);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1);
    source.SetVolume(0);  // the effects switch off: still started, inaudible
    source.PlayOneShot(Clip("Hint"));
    EXPECT_FLOAT_EQ(backend.Played().back().volume, 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    // Created inactive so that the clip and loop flag are in place when activation triggers the
    // automatic start.
    auto& source = Source(false);
    source.clip = Clip("Music");
    source.loop = true;
    EXPECT_TRUE(backend.Played().empty());
    source.Owner().SetActive(true);
    ASSERT_EQ(backend.Played().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
    auto& source = Source();
    source.Play();
    // A null clip is accepted and ignored, and so is Play on a source that has no clip.
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(backend.Played().empty());
    EXPECT_FALSE(source.IsPlaying());
}
