// A light group shown while the cabin's LED mode is on, rewritten every frame.
#pragma once

#include "game/Game.h"

namespace game {

class PartsLights : public Behaviour {
public:
    int led = 0;  // Keys.LedMod as read last
    ObjectRef Lights;

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<PartsLights>& c);

private:
    void Mirror();
};

}  // namespace game
