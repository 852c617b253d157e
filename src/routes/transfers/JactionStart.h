// Eleven-town regions: the road into Anuradhapura (scene 9), entered at the garage bus's
// junction start.
#pragma once

#include "game/Game.h"

namespace game {

class JactionStart : public Behaviour {
public:
    int Scenenumber = 0;  // kept for the scene data; the target is fixed
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<JactionStart>& c);
};

}  // namespace game
