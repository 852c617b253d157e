// What the weather behaviours change in their scene's look: the sky (after which the ambient
// light is taken again from it), the fog and the rain sound.
#pragma once

#include "game/Game.h"
#include "platform/engine/Scene.h"

namespace game {

inline engine::Environment& LookOf(const Behaviour& b) {
    static engine::Environment none;  // a behaviour outside any scene changes nothing visible
    engine::Scene* s = b.owner() ? b.owner()->scene() : nullptr;
    return s ? s->environment : none;
}

// An unbound sky is reported once and the scene keeps the sky it has. The haze takes the
// colour of the new sky at the horizon, so that distant things fade into the sky: pale by
// day, grey in the rain, warm at sunset and dark at night.
inline void SetSky(const Behaviour& b, const MaterialRef& sky) {
    if (!sky) {
        (void)sky->version;  // logs the missing reference
        return;
    }
    engine::Environment& look = LookOf(b);
    look.skybox = sky.get();
    look.fogColor = engine::SkyHorizon(sky->color);
}

inline void RefreshAmbient(const Behaviour& b) {
    LookOf(b).RefreshAmbient();
}

inline void SetFog(const Behaviour& b, bool on) {
    LookOf(b).fog = on;
}

inline void SetFog(const Behaviour& b, bool on, float density) {
    LookOf(b).fog = on;
    LookOf(b).fogDensity = density;
}

// Rain that already falls keeps falling: starting the loop again would be heard as a jump.
inline void PlayRain(const AudioRef& sound) {
    if (!sound->isPlaying()) sound->Play();
}

inline void PlayRain(const AudioRef& sound, float volume) {
    PlayRain(sound);
    sound->volume = volume;
}

}  // namespace game
