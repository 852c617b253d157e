// The road from Polonnaruwa back to Anuradhapura (scene 5), entered at its second junction.
#pragma once

#include "game/Game.h"

namespace game {

class PoloAnu : public Behaviour {
public:
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<PoloAnu>& c);
};

}  // namespace game
