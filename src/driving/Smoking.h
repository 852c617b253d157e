// Smoke that comes and goes with a controller object (the engine running, say).
#pragma once

#include "game/Game.h"

namespace game {

class Smoking : public Behaviour {
public:
    ObjectRef Controller, Smoke;

    void Update() override;

    static void Describe(ClassInfo<Smoking>& c);
};

}  // namespace game
