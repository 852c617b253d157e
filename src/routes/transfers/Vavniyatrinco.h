// The road from Vavuniya into Trincomalee (scene 15), entered at its open start.
#pragma once

#include "game/Game.h"

namespace game {

class Vavniyatrinco : public Behaviour {
public:
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<Vavniyatrinco>& c);
};

}  // namespace game
