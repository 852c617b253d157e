#include "driving/RotateCamera.h"

namespace game {

void RotateCamera::Describe(ClassInfo<RotateCamera>& c) {
    c.Field("target", &RotateCamera::target)
        .Field("speed", &RotateCamera::speed)
        .Field("minFov", &RotateCamera::minFov)
        .Field("maxFov", &RotateCamera::maxFov)
        .Field("sensitivity", &RotateCamera::sensitivity);
}

void RotateCamera::Update() {
    if (!engine::Input::MouseButton(0)) return;
    float degrees = engine::Input::GetAxis("Mouse X") * speed;
    GameObject& self = gameObject();
    // Turning about the target's position: the camera moves on a circle round it and turns by
    // the same angle, so the target stays where it was in the view.
    engine::Quat turn = engine::Quat::AxisAngle(self.up(), degrees);
    Vec3 pivot = target->position();
    self.SetPosition(pivot + turn * (self.position() - pivot));
    self.SetRotation((turn * self.rotation()).Normalized());
}

}  // namespace game
