// A camera glued to a moving object: after all other frame work it takes the object's world
// position and angles, so it sees the frame's final pose.
#pragma once

#include "game/Game.h"

namespace game {

class InsideCamaraScript : public Behaviour {
public:
    ObjectRef Player;
    ObjectRef Camera;

    void LateUpdate() override;

    static void Describe(ClassInfo<InsideCamaraScript>& c);
};

}  // namespace game
