// The scene's audio sources played through OpenAL. Without a device the game plays silently.
#pragma once

#include <AL/alc.h>

#include <map>
#include <vector>

#include "platform/engine/Scene.h"

namespace engine::desktop {

class AudioOut {
public:
    AudioOut() = default;
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;
    ~AudioOut() { Close(); }

    // False when there is no device (one info line); everything else then does nothing.
    bool Open();
    void Close();
    // The old scene's sources and clips are gone: let go of what was made for them.
    void SceneLoaded();
    // Brings every source's playing state, volume, pitch and loop to the device, and starts
    // the one-shots asked for since the last frame.
    void Sync(Scene& scene);

private:
    struct Voice {
        unsigned source = 0;
        AudioClip* clip = nullptr;
        unsigned playCount = 0;
        bool playing = false;
    };
    unsigned Buffer(AudioClip* clip);
    unsigned FreeShotSource();
    void ReleaseAll();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<AudioSource*, Voice> voices_;
    std::map<AudioClip*, unsigned> buffers_;
    std::vector<unsigned> shots_;  // a small pool for one-shots
    size_t nextShot_ = 0;
};

}  // namespace engine::desktop
