// One LED object that follows the pedal panel's LED button, every frame.
#pragma once

#include "game/Game.h"
#include "game/PedalScriptState.h"

namespace game {

class SimpleLights : public Behaviour {
public:
    int L = 0;  // PedalScript.LEDs as read last
    ObjectRef Led;

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<SimpleLights>& c);

private:
    void Mirror();
};

}  // namespace game
