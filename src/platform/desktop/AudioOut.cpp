/*
 * Mirrors the scene's audio sources onto OpenAL. Open makes the device, the context and a fixed
 * pool of sources for one-shots; Sync then gives each AudioSource its own Voice and compares it
 * with what was last sent, so playback starts or stops only on a change. Sample buffers are made
 * once per clip and shared. Both maps are keyed by scene pointers, so SceneLoaded must empty them
 * before the next Sync, or a new object at an old address would match a stale entry.
 */
#include "platform/desktop/AudioOut.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine::desktop {
namespace {

constexpr int kShotSources = 8;

// Every sound is heard as it is, wherever its object stands.
void Flat(ALuint s) {
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
}

// OpenAL accepts only a pitch above 0, so 0 and negative values become a very slow playback.
float Pitch(float p) {
    return std::max(p, 0.01f);
}

}  // namespace

bool AudioOut::Open() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        Log::Info("no audio device; the game plays silently");
        return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        Log::Info("the audio device cannot be used; the game plays silently");
        // Close copes with a half-opened state: the context may be null here while the device is
        // open.
        Close();
        return false;
    }
    shots_.resize(kShotSources);
    alGenSources(kShotSources, shots_.data());
    for (ALuint s : shots_) Flat(s);
    const char* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("audio: ") + (name ? name : "default device"));
    return true;
}

// The order matters: sources and buffers go while their context is current, the context is let go
// before it is destroyed, and the device closes last. The null pointers make a second call, such
// as the destructor's, do nothing.
void AudioOut::Close() {
    if (context_) {
        ReleaseAll();
        if (!shots_.empty()) alDeleteSources(static_cast<ALsizei>(shots_.size()), shots_.data());
        shots_.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
}

// OpenAL refuses to delete a buffer that is still attached to a source. So the pool's sources are
// detached and the voices deleted before the buffers go; the pool itself is kept for the next
// scene.
void AudioOut::ReleaseAll() {
    for (ALuint s : shots_) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    for (auto& [src, v] : voices_) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    voices_.clear();
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b);
    buffers_.clear();
}

void AudioOut::SceneLoaded() {
    if (context_) ReleaseAll();
}

// Returns 0 when there is nothing to play, which as AL_BUFFER means no buffer. Samples are
// uploaded on first use, so later changes to a clip are not heard until the cache is emptied.
unsigned AudioOut::Buffer(AudioClip* clip) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    auto it = buffers_.find(clip);
    if (it != buffers_.end()) return it->second;
    ALuint b = 0;
    alGenBuffers(1, &b);
    ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(b, format, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    buffers_[clip] = b;
    return b;
}

unsigned AudioOut::FreeShotSource() {
    for (ALuint s : shots_) {
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return s;
    }
    // All busy: cut the oldest.
    ALuint s = shots_[nextShot_];
    // Takes turns through the pool: after source 7 comes source 0.
    nextShot_ = (nextShot_ + 1) % shots_.size();
    return s;
}

void AudioOut::Sync(Scene& scene) {
    if (!context_) return;
    for (AudioSource* a : scene.audioSources) {
        Voice& v = voices_[a];
        // The lookup above adds an empty Voice for a source not seen before; id 0 marks it.
        if (!v.source) {
            alGenSources(1, &v.source);
            Flat(v.source);
        }
        // A playing source cannot change its buffer, so it is stopped first. Clearing playing
        // makes the check below start the new clip.
        if (a->clip != v.clip) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, static_cast<ALint>(Buffer(a->clip)));
            v.clip = a->clip;
            v.playing = false;
        }
        alSourcef(v.source, AL_GAIN, a->mute ? 0.0f : std::max(a->volume, 0.0f));
        alSourcef(v.source, AL_PITCH, Pitch(a->pitch));
        alSourcei(v.source, AL_LOOPING, a->loop ? AL_TRUE : AL_FALSE);
        // The count catches a source played again between two frames, when its playing state looks
        // unchanged.
        if (a->isPlaying() && (a->playCount() != v.playCount || !v.playing))
            alSourcePlay(v.source);  // from the start, also when it was playing
        else if (!a->isPlaying() && v.playing)
            alSourceStop(v.source);
        v.playing = a->isPlaying();
        v.playCount = a->playCount();

        for (const AudioSource::OneShot& shot : a->pendingOneShots) {
            ALuint buffer = Buffer(shot.clip);
            if (!buffer) continue;
            ALuint s = FreeShotSource();
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcef(s, AL_GAIN, a->mute ? 0.0f : std::max(a->volume * shot.volume, 0.0f));
            alSourcef(s, AL_PITCH, Pitch(a->pitch));
            alSourcePlay(s);
        }
        // Emptied once handed over, or the same shots would start again next frame.
        a->pendingOneShots.clear();
    }
}

}  // namespace engine::desktop
