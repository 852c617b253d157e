// A drag-to-turn camera rig for a showroom vehicle: the camera object stays on the vehicle
// every frame, and dragging the pointer over the rig turns it about the vertical.
#pragma once

#include "game/Game.h"

namespace game {

class IndoorRcam : public Behaviour {
public:
    ObjectRef CamObj;
    ObjectRef BusFive;     // where the camera object is kept
    float rotSpeed = 150;  // degrees per second per unit of horizontal pointer movement

    void Update() override;
    void OnDrag(const engine::PointerEvent& e) override;

    static void Describe(ClassInfo<IndoorRcam>& c);
};

}  // namespace game
