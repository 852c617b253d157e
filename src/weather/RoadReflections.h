// The road's wet shine from the rain until sunset, unless the player switched reflections off.
#pragma once

#include "game/Game.h"

namespace game {

class RoadReflections : public Behaviour {
public:
    MaterialRef Shine, Mat;  // the wet road and the dry road
    int AD = 0;              // the step of the day cycle
    int RF = 0;              // the reflections setting; 2 is off

    void Update() override;

    static void Describe(ClassInfo<RoadReflections>& c);
};

}  // namespace game
