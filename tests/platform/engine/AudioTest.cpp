// Sources keep their clip's clock without a sound device: a clip that does not loop stops
// after its length, a looping one keeps playing.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "EngineFixture.h"

namespace enginetest {
namespace {

using namespace engine;

// A 16-bit mono PCM WAV of `samples` samples at `rate`.
std::string Wav(int rate, int samples) {
    // The string serves as a byte buffer and may hold zero bytes.
    std::string d;
    // WAV numbers are stored lowest byte first. Shifting them out one by one gives that order on
    // any machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        d += static_cast<char>(v & 0xFF);
        d += static_cast<char>(v >> 8);
    };
    d += "RIFF";
    // This size leaves out the first 8 bytes of the file: 36 bytes of header remain, plus two per
    // sample, so 2000 samples give 4036.
    u32(36 + samples * 2);
    d += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, at two bytes a sample; the next field is the size of one sample frame.
    u32(rate * 2);
    u16(2);
    u16(16);
    d += "data";
    u32(samples * 2);
    // A rising ramp, so the clip is not silent. The cast wraps it: sample 676 is 65572 and is
    // stored as 36.
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(i * 97));
    return d;
}

using Audio = EngineFixture;

TEST_F(Audio, OneShotStopsAfterItsLengthWhileALoopKeepsPlaying) {
    WriteAsset("sounds/horn.wav", Wav(8000, 2000));  // a quarter of a second
    Open(R"({"objects": [
      {"name": "Once", "components": [{"type": "AudioSource", "clip": "sounds/horn.wav",
                                       "playOnAwake": true}]},
      {"name": "Loop", "components": [{"type": "AudioSource", "clip": "sounds/horn.wav",
                                       "playOnAwake": true, "loop": true}]},
      {"name": "Quiet", "active": false, "components": [
        {"type": "AudioSource", "clip": "sounds/horn.wav", "playOnAwake": true}]},
      {"name": "Idle", "components": [{"type": "AudioSource", "clip": "sounds/horn.wav"}]}]})");
    auto* once = ObjectAt("Once").GetComponent<AudioSource>();
    auto* loop = ObjectAt("Loop").GetComponent<AudioSource>();
    ASSERT_NE(once->clip, nullptr);
    EXPECT_FLOAT_EQ(once->clip->length, 0.25f);
    // Both sources name the same file and share one clip, yet each keeps its own clock.
    EXPECT_EQ(once->clip, loop->clip);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(ObjectAt("Quiet").GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(ObjectAt("Idle").GetComponent<AudioSource>()->isPlaying());

    // A frame is a sixtieth of a second, so 12 frames stop short of the clip's 0.25 s.
    Frames(12);  // 0.2 s
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.2f, 1e-4f);
    Frames(6);  // 0.3 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    // The loop carries the remainder over: 0.3 - 0.25 leaves 0.05, where starting again from zero
    // would lose it.
    EXPECT_NEAR(loop->time(), 0.05f, 1e-4f);
    Frames(60);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_GE(loop->time(), 0);
    EXPECT_LT(loop->time(), 0.25f);

    // Playing again starts from the beginning.
    once->Play();
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
}

TEST_F(Audio, ClockRunsOnRealTimeWhenTheGameIsPaused) {
    WriteAsset("sounds/chime.wav", Wav(8000, 800));  // 0.1 s
    Open(R"({"objects": [{"name": "S", "components": [
      {"type": "AudioSource", "clip": "sounds/chime.wav", "playOnAwake": true}]}]})");
    Engine::Get().SetTimeScale(0);
    // Seven frames are about 0.117 s, past the clip's 0.1 s even though game time stands still.
    Frames(7);
    EXPECT_FALSE(ObjectAt("S").GetComponent<AudioSource>()->isPlaying());
}

TEST_F(Audio, PitchSpeedsTheClipUp) {
    WriteAsset("sounds/beep.wav", Wav(8000, 1600));  // 0.2 s
    Open(R"({"objects": [{"name": "S", "components": [
      {"type": "AudioSource", "clip": "sounds/beep.wav", "playOnAwake": true, "pitch": 2}]}]})");
    // At pitch 2 the 0.2 s clip lasts 0.1 s, or 6 frames. Five frames are just short of the end
    // and seven are past it.
    Frames(5);
    EXPECT_TRUE(ObjectAt("S").GetComponent<AudioSource>()->isPlaying());
    Frames(2);
    EXPECT_FALSE(ObjectAt("S").GetComponent<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace enginetest
