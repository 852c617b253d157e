// Plays the crash sound whenever the vehicle's body starts touching something.
#pragma once

#include "game/Game.h"

namespace game {

class AccidentSound : public Behaviour {
public:
    AudioRef AC;

    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(ClassInfo<AccidentSound>& c);
};

}  // namespace game
