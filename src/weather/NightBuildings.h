// Building windows: lit at night and on the dark rain steps of the day cycle.
#pragma once

#include "game/Game.h"

namespace game {

class NightBuildings : public Behaviour {
public:
    MaterialRef Day, Night;
    int AD = 0;  // the step of the day cycle

    void Update() override;

    static void Describe(ClassInfo<NightBuildings>& c);
};

}  // namespace game
