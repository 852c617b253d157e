// The road from Trincomalee back to Vavuniya (scene 4), entered at its second junction.
#pragma once

#include "game/Game.h"

namespace game {

class TrinVav : public Behaviour {
public:
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<TrinVav>& c);
};

}  // namespace game
