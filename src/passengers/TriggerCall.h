// An end point that only shows a picture when the player's vehicle drives in.
#pragma once

#include "game/Game.h"

namespace game {

class TriggerCall : public Behaviour {
public:
    ObjectRef CompleteImage;  // shown on arrival

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<TriggerCall>& c);
};

}  // namespace game
