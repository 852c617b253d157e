// Engine-side audio: clips and sources. The desktop backend plays the sources through its
// device; headless (or with no sound card) a source still runs its clock, so a clip that
// does not loop stops playing after its length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

class AudioClip {
public:
    std::string name;  // the asset name
    std::string path;  // the file it was read from
    float length = 0;  // seconds
    int channels = 1;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;  // interleaved, 16 bit
};

// Reads a PCM WAV file (8 or 16 bit). Returns false with a reason on bad data.
bool LoadWav(const std::string& path, AudioClip& clip, std::string& why);

class AudioSource : public Component {
public:
    static constexpr const char* kTypeName = "AudioSource";
    const char* TypeName() const override { return kTypeName; }

    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(AudioClip* c, float volumeScale = 1);
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Bumped by every Play, so a backend restarts a source that was played again.
    unsigned playCount() const { return playCount_; }
    // Advances the clip clock by unscaled frame time (called by the engine).
    void Advance(float dt);

    // One-shot clips started and not yet handed to the backend.
    struct OneShot {
        AudioClip* clip;
        float volume;
    };
    std::vector<OneShot> pendingOneShots;

private:
    bool playing_ = false;
    float time_ = 0;
    unsigned playCount_ = 0;
};

}  // namespace engine
