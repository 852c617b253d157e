// Eleven-town regions: the road into Anuradhapura (scene 9), entered at the garage bus's end
// start.
#pragma once

#include "game/Game.h"

namespace game {

class Mt : public Behaviour {
public:
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<Mt>& c);
};

}  // namespace game
