// Flat scenery (a cut-out tree or a bill board) that always faces the way the camera in use
// looks, so that its flat side is never seen edge on.
#pragma once

#include "game/Game.h"

namespace game {

class BillTree : public Behaviour {
public:
    ObjectRef Cam1, Cam2;           // the two camera objects
    ObjectRef _camera, _cameraTwo;  // the cameras whose facing is copied

    void LateUpdate() override;

    static void Describe(ClassInfo<BillTree>& c);
};

}  // namespace game
