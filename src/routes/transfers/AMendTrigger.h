// Eleven-town regions: the road into Matale (scene 12), entered at the garage bus's open start.
#pragma once

#include "game/Game.h"

namespace game {

class AMendTrigger : public Behaviour {
public:
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<AMendTrigger>& c);
};

}  // namespace game
