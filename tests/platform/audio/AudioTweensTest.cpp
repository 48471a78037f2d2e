/*
 * Checks that DOFade moves an AudioSource's volume over time, passes the result on to the backend
 * and registers the source as the tween's target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/tween/TweenManager.h"

using namespace engine;

TEST(AudioTweens, DOFadeMovesTheVolumeAndReachesTheBackend) {
    NullAudioBackend backend;
    Audio::SetBackend(&backend);
    {
        // The inner scope destroys the runtime and its source while the backend is still set.
        Runtime rt{std::make_unique<ManualClock>()};
        RuntimeLoop loop{rt};
        auto& source = rt.CreateObject("Music").Add<AudioSource>();
        bool done = false;
        DOFade(source, 0.25f, 1.0f).OnComplete([&] { done = true; });
        // The fade is half done here, so the volume lies between 1 and 0.25; the next 0.6 seconds
        // take it past its one-second end.
        loop.AdvanceSeconds(0.5);
        EXPECT_LT(source.GetVolume(), 1);
        EXPECT_GT(source.GetVolume(), 0.25f);
        loop.AdvanceSeconds(0.6);
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(source.GetVolume(), 0.25f);
        EXPECT_FLOAT_EQ(backend.Volume(source.Id()), 0.25f);

        DOFade(source, 1.0f, 1.0f);
        loop.AdvanceSeconds(0.3);
        // The finished fade no longer counts, so just the second one is killed.
        EXPECT_EQ(TweenManager::Of(rt).Kill(&source), 1);  // the source is the tween's target
    }
    Audio::SetBackend(nullptr);
}
