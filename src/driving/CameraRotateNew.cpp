/*
 * Keeps CamObj at Box's position on every fixed step, copying no rotation, and passes pointer
 * drags on to turn this behaviour's own object.
 */
#include "driving/CameraRotateNew.h"

#include "driving/DragTurn.h"

namespace game {

void CameraRotateNew::Describe(ClassInfo<CameraRotateNew>& c) {
    c.Field("CamObj", &CameraRotateNew::CamObj)
        .Field("Box", &CameraRotateNew::Box)
        .Field("rotSpeed", &CameraRotateNew::rotSpeed);
}

void CameraRotateNew::FixedUpdate() {
    CamObj->SetPosition(Box->position());
}

void CameraRotateNew::OnDrag(const engine::PointerEvent& e) {
    TurnByDrag(gameObject(), e, rotSpeed);
}

}  // namespace game
