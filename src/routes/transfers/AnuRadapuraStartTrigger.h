// The road from Anuradhapura into Polonnaruwa (scene 9), entered at its open start.
#pragma once

#include "game/Game.h"

namespace game {

class AnuRadapuraStartTrigger : public Behaviour {
public:
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<AnuRadapuraStartTrigger>& c);
};

}  // namespace game
