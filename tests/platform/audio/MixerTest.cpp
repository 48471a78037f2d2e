#include "platform/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/NullAudioBackend.h"

namespace {

// The real SDL2_mixer, on SDL's dummy audio driver (set for the test binaries).
TEST(MixerAudioBackend, PlaysAClipOnceAndMusicInALoop) {
    engine::MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.Ok()) << SDL_GetError();
    auto sounds = std::filesystem::path(TESS_ASSETS_DIR) / "Sounds";
    auto pop = mixer.LoadClip("Pop1", sounds / "Pop1.ogg");
    auto music = mixer.LoadClip("Music", sounds / "Music.ogg");
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(pop->duration, 0.08f, 0.02f);
    EXPECT_NEAR(music->duration, 20.0f, 0.5f);

    mixer.PlayOneShot(*pop, 1);
    mixer.PlayOneShot(*pop, 0.5f);  // overlaps the first
    EXPECT_EQ(mixer.PlayingChannels(), 2);

    mixer.PlayOnSource(7, *music, true, 0.25f);
    EXPECT_TRUE(mixer.IsPlaying(7));
    SDL_Delay(200);  // the one-shots end, the loop goes on
    EXPECT_TRUE(mixer.IsPlaying(7));
    mixer.SetVolume(7, 0);
    EXPECT_TRUE(mixer.IsPlaying(7));  // silent, still playing
    mixer.Stop(7);
    EXPECT_FALSE(mixer.IsPlaying(7));
    EXPECT_FALSE(mixer.IsPlaying(8));  // never played
}

TEST(MixerAudioBackend, AMissingOrBrokenFileGivesNoClip) {
    engine::MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.Ok());
    EXPECT_EQ(mixer.LoadClip("Nothing", ""), nullptr);
    EXPECT_EQ(mixer.LoadClip("Nothing", "/nonexistent/Nothing.ogg"), nullptr);
    engine::AudioClip empty;
    mixer.PlayOneShot(empty, 1);  // a clip from another backend plays nothing
    mixer.PlayOnSource(1, empty, false, 1);
    EXPECT_FALSE(mixer.IsPlaying(1));
}

// The device opens with the first clip, not when the backend is made: the splash's first frame
// does not wait for it.
TEST(MixerAudioBackend, OpensTheDeviceWithTheFirstClip) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    engine::MixerAudioBackend mixer;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto pop = mixer.LoadClip("Pop1", std::filesystem::path(TESS_ASSETS_DIR) / "Sounds" / "Pop1.ogg");
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_NE(pop, nullptr);
    EXPECT_NE(pop->handle, nullptr);
}

// Where no device opens, the game goes on as one without sound: every call reaches the backend it
// was given for that case, which takes every clip and plays nothing.
TEST(MixerAudioBackend, WithoutADeviceEveryCallGoesToTheStandIn) {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    const std::string saved = driver ? driver : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::NullAudioBackend standIn;
    {
        engine::MixerAudioBackend mixer(&standIn);
        auto clip = mixer.LoadClip("Bubble", "");
        EXPECT_FALSE(mixer.Ok());
        ASSERT_NE(clip, nullptr);
        mixer.PlayOneShot(*clip, 0.5f);
        mixer.PlayOnSource(3, *clip, true, 1);
        EXPECT_TRUE(mixer.IsPlaying(3));
        mixer.Stop(3);
        EXPECT_FALSE(mixer.IsPlaying(3));
        EXPECT_EQ(mixer.PlayingChannels(), 0);
    }
    SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_EQ(standIn.Loaded(), std::vector<std::string>{"Bubble"});
    ASSERT_EQ(standIn.Played().size(), 2u);
    EXPECT_EQ(standIn.Played()[0].kind, engine::NullAudioBackend::Kind::OneShot);
    EXPECT_EQ(standIn.Played()[1].source, 3u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
