/*
 * Pins CamObj to BusFive's position each frame, while a drag turns the object holding this
 * behaviour, which need not be CamObj.
 */
#include "driving/IndoorRcam.h"

#include "driving/DragTurn.h"

namespace game {

void IndoorRcam::Describe(ClassInfo<IndoorRcam>& c) {
    c.Field("CamObj", &IndoorRcam::CamObj)
        .Field("BusFive", &IndoorRcam::BusFive)
        .Field("rotSpeed", &IndoorRcam::rotSpeed);
}

void IndoorRcam::Update() {
    CamObj->SetPosition(BusFive->position());
}

void IndoorRcam::OnDrag(const engine::PointerEvent& e) {
    TurnByDrag(gameObject(), e, rotSpeed);
}

}  // namespace game
