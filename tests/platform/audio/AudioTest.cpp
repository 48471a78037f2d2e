/*
 * Checks how clips are found by name and which backend the audio front end uses. The backend and
 * the sounds folder are process-wide settings, so the fixture points them at its own recorder and
 * a temporary folder, then restores them. Where a clip's length matters, a small WAV file is
 * written into that folder first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Writes a silent mono 16-bit PCM file. Each sample takes two bytes, so the length in seconds is
// samples divided by sampleRate.
void WriteWav(const std::filesystem::path& file, std::uint32_t sampleRate, std::uint32_t samples) {
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    std::uint32_t dataBytes = samples * 2;
    out.write("RIFF", 4);
    // This size leaves out the eight bytes of the tag and the size field themselves: 36 bytes of
    // header follow, then the data.
    u32(36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::SetBackend(&backend);
        // Remembered so that TearDown can put the folder back for tests that run later in the same
        // process.
        previous = Audio::SoundsFolder();
        Audio::SetSoundsFolder(dir.Path());
    }
    void TearDown() override {
        Audio::SetBackend(nullptr);
        Audio::SetSoundsFolder(previous);
    }
    NullAudioBackend backend;
    test::TempDir dir;
    std::filesystem::path previous;
};

}  // namespace

TEST_F(AudioTest, ClipNamesAreCheckedBeforeTheyTouchTheDisk) {
    struct Case {
        const char* name;
        bool safe;
    };
    for (Case c :
         {Case{"Bubble", true}, Case{"Effects/Pop_2-b", true}, Case{"", false}, Case{"../secret", false},
          Case{"a/../b", false}, Case{"/etc/passwd", false}, Case{"Pop.ogg", false}, Case{"a//b", false},
          Case{"trailing/", false}, Case{"spa ce", false}, Case{"ü", false}}) {
        EXPECT_EQ(Audio::IsSafeName(c.name), c.safe) << c.name;
        // No sound files exist here, so a null result comes from the name being refused, not from
        // a file that was not found.
        EXPECT_EQ(Audio::LoadClip(c.name) != nullptr, c.safe) << c.name;
    }
}

TEST_F(AudioTest, TheRecorderLoadsAnyClipAndReadsAWavLength) {
    WriteWav(dir / "Pop.wav", 8000, 4000);
    auto pop = Audio::LoadClip("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->name, "Pop");
    // 4000 samples at 8000 a second last 0.5 seconds.
    EXPECT_FLOAT_EQ(pop->duration, 0.5f);
    auto missing = Audio::LoadClip("NotShipped");  // headless runs need no sound files
    ASSERT_NE(missing, nullptr);
    EXPECT_FLOAT_EQ(missing->duration, 0);
}

TEST_F(AudioTest, TheProcessRecorderIsUsedWhenNoBackendIsSet) {
    Audio::SetBackend(nullptr);
    // Addresses are compared because the very same object must be returned, not an equal one.
    EXPECT_EQ(&Audio::Backend(), &Audio::DefaultBackend());
    Audio::SetBackend(&backend);
    EXPECT_EQ(&Audio::Backend(), &backend);
}
