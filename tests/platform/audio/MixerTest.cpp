#include "platform/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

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

}  // namespace
