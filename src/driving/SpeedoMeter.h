// The speed dial: the needle turns about its X axis with the body's speed.
#pragma once

#include "game/Game.h"

namespace game {

class SpeedoMeter : public Behaviour {
public:
    BodyRef Target;
    float maxSpeed = 0;
    float minSpeedArrowAngle = 0, maxSpeedArrowAngle = 0;
    ObjectRef arrow;
    float Speed = 0;

    void Update() override;

    static void Describe(ClassInfo<SpeedoMeter>& c);
};

}  // namespace game
