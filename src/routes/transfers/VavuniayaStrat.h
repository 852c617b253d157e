// Eleven-town regions: the road from Vavuniya back to Kilinochchi (scene 4), entered at the
// garage bus's end start.
#pragma once

#include "game/Game.h"

namespace game {

class VavuniayaStrat : public Behaviour {
public:
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<VavuniayaStrat>& c);
};

}  // namespace game
