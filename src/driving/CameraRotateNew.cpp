#include "driving/CameraRotateNew.h"

namespace game {
namespace {
// A pixel of drag counts as much pointer movement as the desktop's "Mouse X" axis gives it.
constexpr float kPointerPerPixel = 0.1f;
}  // namespace

void CameraRotateNew::Describe(ClassInfo<CameraRotateNew>& c) {
    c.Field("CamObj", &CameraRotateNew::CamObj)
        .Field("Box", &CameraRotateNew::Box)
        .Field("rotSpeed", &CameraRotateNew::rotSpeed);
}

void CameraRotateNew::FixedUpdate() {
    CamObj->SetPosition(Box->position());
}

void CameraRotateNew::OnDrag(const engine::PointerEvent& e) {
    // The drag's own movement, so several drag events in one frame add up to the real
    // movement of the pointer.
    float movement = e.delta.x * kPointerPerPixel;
    gameObject().Rotate(Vec3::Up(), -(movement * rotSpeed * engine::TheEngine().deltaTime()),
                        engine::Space::World);
}

}  // namespace game
