// Eleven-town regions: the road from Vavuniya into Mannar (scene 7), entered at the garage bus's
// open start.
#pragma once

#include "game/Game.h"

namespace game {

class VavMannar : public Behaviour {
public:
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<VavMannar>& c);
};

}  // namespace game
