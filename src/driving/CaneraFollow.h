// A follow camera that closes a share of its distance to a point beside the target at every
// physics step, then looks at a target.
#pragma once

#include "game/Game.h"

namespace game {

class CaneraFollow : public Behaviour {
public:
    ObjectRef CameraTarget;
    float sSpeed = 10;  // share of the gap closed per second
    Vec3 dist;          // m from the target to the camera's goal
    ObjectRef looktarget;
    ObjectRef Camera;

    void FixedUpdate() override;

    static void Describe(ClassInfo<CaneraFollow>& c);
};

}  // namespace game
