/*
 * Sets one sound's volume in three steps from another sound's pitch, on each fixed step.
 */
#include "driving/TurboWhistle.h"

namespace game {

void TurboWhistle::Describe(ClassInfo<TurboWhistle>& c) {
    c.Field("EngineSound", &TurboWhistle::EngineSound).Field("Turbo", &TurboWhistle::Turbo);
}

void TurboWhistle::FixedUpdate() {
    // Both limits are exclusive: 1.5 is silent, 1.6 gives 0.3.
    float pitch = EngineSound->pitch;
    if (pitch > 1.7f)
        Turbo->volume = 0.4f;
    else if (pitch > 1.5f)
        Turbo->volume = 0.3f;
    else
        Turbo->volume = 0;
}

}  // namespace game
