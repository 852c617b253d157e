// Eleven-town regions: the road from Kilinochchi into Vavuniya (scene 6), entered at the garage
// bus's open start.
#pragma once

#include "game/Game.h"

namespace game {

class KiliVav : public Behaviour {
public:
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<KiliVav>& c);
};

}  // namespace game
