#include "driving/IndoorRcam.h"

namespace game {
namespace {
// A pixel of drag counts as much pointer movement as the desktop's "Mouse X" axis gives it.
constexpr float kPointerPerPixel = 0.1f;
}  // namespace

void IndoorRcam::Describe(ClassInfo<IndoorRcam>& c) {
    c.Field("CamObj", &IndoorRcam::CamObj)
        .Field("BusFive", &IndoorRcam::BusFive)
        .Field("rotSpeed", &IndoorRcam::rotSpeed);
}

void IndoorRcam::Update() {
    CamObj->SetPosition(BusFive->position());
}

void IndoorRcam::OnDrag(const engine::PointerEvent& e) {
    // The drag's own movement, so several drag events in one frame add up to the real
    // movement of the pointer.
    float movement = e.delta.x * kPointerPerPixel;
    gameObject().Rotate(Vec3::Up(), -(movement * rotSpeed * engine::TheEngine().deltaTime()),
                        engine::Space::World);
}

}  // namespace game
