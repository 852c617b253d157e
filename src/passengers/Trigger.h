// The end point's trigger volume: the player's vehicle driving in starts the alighting.
#pragma once

#include "game/Game.h"

namespace game {

class Trigger : public Behaviour {
public:
    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<Trigger>& c);
};

}  // namespace game
