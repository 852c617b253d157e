/*
 * Copies the player's position and yaw to the camera every frame; pitch and roll are forced to
 * zero.
 */
#include "driving/ManCamera.h"

namespace game {

void ManCamera::Describe(ClassInfo<ManCamera>& c) {
    c.Field("Player", &ManCamera::Player).Field("Camera", &ManCamera::Camera);
}

void ManCamera::Update() {
    Camera->SetPosition(Player->position());
    Camera->SetEulerAngles({0, Player->eulerAngles().y, 0});
}

}  // namespace game
