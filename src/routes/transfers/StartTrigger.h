// The road back towards Jaffna along a chain of regions: the region one index below this
// one, entered at its close start.
#pragma once

#include "game/Game.h"

namespace game {

class StartTrigger : public Behaviour {
public:
    int Scenenumber = 0;  // kept for the scene data; the target is fixed
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<StartTrigger>& c);
};

}  // namespace game
