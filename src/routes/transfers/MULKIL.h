// Eleven-town regions: the road back to the region one index below this one, entered at the
// garage bus's junction start.
#pragma once

#include "game/Game.h"

namespace game {

class MULKIL : public Behaviour {
public:
    int Scenenumber = 0;  // kept for the scene data; the target is fixed
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<MULKIL>& c);
};

}  // namespace game
