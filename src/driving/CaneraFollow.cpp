/*
 * Moves the camera toward its goal before aiming it, so the look direction is taken from the new
 * position.
 */
#include "driving/CaneraFollow.h"

#include <algorithm>

namespace game {

void CaneraFollow::Describe(ClassInfo<CaneraFollow>& c) {
    c.Field("CameraTarget", &CaneraFollow::CameraTarget)
        .Field("sSpeed", &CaneraFollow::sSpeed)
        .Field("dist", &CaneraFollow::dist)
        .Field("looktarget", &CaneraFollow::looktarget)
        .Field("Camera", &CaneraFollow::Camera);
}

void CaneraFollow::FixedUpdate() {
    // The offset is added along world axes, so the goal does not swing round when the target
    // turns.
    Vec3 goal = CameraTarget->position() + dist;
    // A fast follower lands on the goal rather than overshooting it.
    float share = std::clamp(sSpeed * engine::TheEngine().fixedDeltaTime(), 0.0f, 1.0f);
    Camera->SetPosition(engine::Lerp(Camera->position(), goal, share));
    Camera->LookAt(*looktarget);
}

}  // namespace game
