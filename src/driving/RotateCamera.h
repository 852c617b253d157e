// An orbit camera: while the first pointer button is held, the pointer's horizontal movement
// swings the camera round its target, keeping its bearing on it.
#pragma once

#include "game/Game.h"

namespace game {

class RotateCamera : public Behaviour {
public:
    ObjectRef target;
    float speed = 4;  // degrees per unit of pointer movement
    // Kept for the scene data; no operation reads them.
    float minFov = 0.1f, maxFov = 10, sensitivity = 25;

    void Update() override;

    static void Describe(ClassInfo<RotateCamera>& c);
};

}  // namespace game
