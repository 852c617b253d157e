// The turbo whistle: louder the higher the engine sound's pitch, so it sounds in the upper
// part of every gear.
#pragma once

#include "game/Game.h"

namespace game {

class TurboWhistle : public Behaviour {
public:
    AudioRef EngineSound, Turbo;

    void FixedUpdate() override;

    static void Describe(ClassInfo<TurboWhistle>& c);
};

}  // namespace game
