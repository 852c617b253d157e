/*
 * On each fixed step, reads the physics wheel's world pose into two locals and copies both onto
 * the model.
 */
#include "driving/Wheel.h"

namespace game {

void Wheel::Describe(ClassInfo<Wheel>& c) {
    c.Field("wheelCollider", &Wheel::wheelCollider).Field("wheelModel", &Wheel::wheelModel);
}

void Wheel::FixedUpdate() {
    Vec3 position;
    engine::Quat rotation;
    wheelCollider->GetWorldPose(position, rotation);
    wheelModel->SetPosition(position);
    wheelModel->SetRotation(rotation);
}

}  // namespace game
