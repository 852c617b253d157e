// Puts a visible wheel exactly where its physics wheel is, suspension and spin included.
#pragma once

#include "game/Game.h"

namespace game {

class Wheel : public Behaviour {
public:
    WheelRef wheelCollider;
    ObjectRef wheelModel;

    void FixedUpdate() override;

    static void Describe(ClassInfo<Wheel>& c);
};

}  // namespace game
