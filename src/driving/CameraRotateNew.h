// A drag-to-turn camera rig that keeps the camera object on a box at every physics step;
// dragging the pointer over the rig turns it about the vertical.
#pragma once

#include "game/Game.h"

namespace game {

class CameraRotateNew : public Behaviour {
public:
    ObjectRef CamObj;
    ObjectRef Box;         // where the camera object is kept
    float rotSpeed = 150;  // degrees per second per unit of horizontal pointer movement

    void FixedUpdate() override;
    void OnDrag(const engine::PointerEvent& e) override;

    static void Describe(ClassInfo<CameraRotateNew>& c);
};

}  // namespace game
