// A road out of an eleven-town region that no named transfer serves: leads to the scene and
// the garage bus's start that the scene data gives it. Without these the named transfers
// leave most of the ten roads one way or closed.
#pragma once

#include "game/Game.h"

namespace game {

class BusTransfer : public Behaviour {
public:
    int Scene = 0;      // build index of the region it leads to, 3 to 13
    int Placement = 0;  // GarageScript.BusType there: 1 town, 2 open, 3 end, 4 and 5 junctions
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<BusTransfer>& c);
};

}  // namespace game
