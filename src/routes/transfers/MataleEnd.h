// Eleven-town regions: the road into Anuradhapura (scene 9), entered at the garage bus's open
// start.
#pragma once

#include "game/Game.h"

namespace game {

class MataleEnd : public Behaviour {
public:
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<MataleEnd>& c);
};

}  // namespace game
