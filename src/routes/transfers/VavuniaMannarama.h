// The road from Vavuniya into Mannar (scene 14), entered at its open start.
#pragma once

#include "game/Game.h"

namespace game {

class VavuniaMannarama : public Behaviour {
public:
    int Scenenumber = 0;  // kept for the scene data; the target is fixed
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<VavuniaMannarama>& c);
};

}  // namespace game
