// The road from Mullativu back to Kilinochchi (scene 3), entered at its junction.
#pragma once

#include "game/Game.h"

namespace game {

class MullativuTrigger : public Behaviour {
public:
    int Scenenumber = 0;  // kept for the scene data; the target is fixed
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<MullativuTrigger>& c);
};

}  // namespace game
