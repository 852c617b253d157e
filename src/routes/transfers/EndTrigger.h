// The road on away from Jaffna along a chain of regions: the region one index above this one,
// entered at its open start.
#pragma once

#include "game/Game.h"

namespace game {

class EndTrigger : public Behaviour {
public:
    int Scenenumber = 0;  // kept for the scene data; the target is fixed
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<EndTrigger>& c);
};

}  // namespace game
