// Eleven-town regions: the road from Anuradhapura into Matale (scene 12), entered at the garage
// bus's open start.
#pragma once

#include "game/Game.h"

namespace game {

class AnuMate : public Behaviour {
public:
    CanvasRef LoadingCanvas;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<AnuMate>& c);
};

}  // namespace game
