// Lamp glows: drawn on the rain steps of the day cycle and from dusk to dawn.
#pragma once

#include "game/Game.h"

namespace game {

class NightLights : public Behaviour {
public:
    int AD = 0;  // the step of the day cycle

    void Update() override;

    static void Describe(ClassInfo<NightLights>& c);
};

}  // namespace game
