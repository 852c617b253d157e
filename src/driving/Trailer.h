// A trailer that goes where its truck goes: every frame it takes the truck's position and
// keeps its own turn.
#pragma once

#include "game/Game.h"

namespace game {

class Trailer : public Behaviour {
public:
    ObjectRef Truck;
    ObjectRef Tailor;

    void Update() override;

    static void Describe(ClassInfo<Trailer>& c);
};

}  // namespace game
